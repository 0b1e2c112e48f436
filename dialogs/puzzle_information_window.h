// The puzzle information window: the rating of the board's puzzle as a text
// with the figures in one column, a Close and a Help button. Modal; only its
// position outlives it.
#pragma once

#include <QDialog>

#include "dialogs/help_links.h"
#include "dialogs/language_module.h"
#include "engine/solve_stats.h"
#include "utility/profile.h"

class QPlainTextEdit;
class QPushButton;

namespace dialogs {

struct InformationWindowServices {
    const LanguageModule& language;
    const HelpLinks& help;
    utility::Profile& settings;  // the window's position
};

class PuzzleInformationWindow : public QDialog {
  public:
    // Beeps as it opens: the default beep for a unique puzzle, else the error beep.
    PuzzleInformationWindow(QWidget* parent, InformationWindowServices services,
                            const engine::SolveStats& stats, int filled);

    // The controls, for the program's tests.
    QPlainTextEdit* text() const { return text_; }
    QPushButton* close_button() const { return close_; }
    QPushButton* help_button() const { return help_; }

    void done(int result) override;

  private:
    void set_tab_stops();

    InformationWindowServices services_;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace dialogs
