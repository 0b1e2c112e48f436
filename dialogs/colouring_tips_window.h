// The colouring-tips window: which candidate numbers to look for, which cells
// to choose by them and the colour to paint them in. Modal; the last numbers
// and rule and the window's position outlive it.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "dialogs/colouring_tips_rules.h"
#include "dialogs/help_links.h"
#include "dialogs/language_module.h"
#include "utility/profile.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dialogs {

struct TipsWindowServices {
    const LanguageModule& language;
    const HelpLinks& help;
    utility::Profile& settings;  // ColorTips, flTips and the window's position
    // The main window's colour chooser: the chosen colour, nothing for none.
    std::function<std::optional<std::int32_t>(QWidget* parent, std::int32_t current)> pick_colour;
};

struct TipsBoardFacts;
// The board's facts again after it followed a new keyboard layout.
using TipsBoardRefresh = std::function<TipsBoardFacts()>;

struct TipsBoardFacts {
    std::string symbols;  // the nine symbols in digit order
    bool letter_mode = false;
    bool symbol_font = false;  // the entry then takes the board's font
    std::string font_face;
};

struct TipsChoice {
    std::vector<int> digits;  // ascending
    int rule;
    std::int32_t colour;  // red + 256 green + 65536 blue
};

class ColouringTipsWindow : public QDialog {
  public:
    ColouringTipsWindow(QWidget* parent, TipsWindowServices services, const TipsBoardFacts& board,
                        std::int32_t colour, TipsBoardRefresh refresh = {});

    // Set once OK succeeded.
    const std::optional<TipsChoice>& choice() const { return choice_; }

    // The controls, for the program's tests.
    QLineEdit* entry() const { return entry_; }
    QRadioButton* radio(int rule) const;
    QWidget* sample_region() const { return region_; }
    QFrame* sample() const { return sample_; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* help_button() const { return help_; }

    void done(int result) override;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_controls();
    void set_texts();
    void fill_sample();
    void pick_colour();
    void show_rule_state();
    void ok();
    // The typed numbers keep their digits and, in letter mode, take the new symbols.
    void keyboard_changed();
    void follow_board(const TipsBoardFacts& board);

    TipsWindowServices services_;
    TipsBoardRefresh refresh_;
    bool letter_mode_;
    TipCharacters table_;
    TipsForm form_;
    std::int32_t colour_;
    std::optional<TipsChoice> choice_;
    QLabel* prompt_ = nullptr;
    QLineEdit* entry_ = nullptr;
    QFrame* sample_ = nullptr;
    QWidget* region_ = nullptr;
    QButtonGroup* rules_ = nullptr;
    QLabel* info_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

// Shows the window; nothing when it was cancelled.
std::optional<TipsChoice> AskColouringTips(QWidget* parent, TipsWindowServices services,
                                           const TipsBoardFacts& board, std::int32_t colour,
                                           TipsBoardRefresh refresh);

}  // namespace dialogs
