// The caption prompt of Save (window P33$WINDOW): the puzzle's caption and,
// where the settings offer it, the box that write-protects the saved file.
#pragma once

#include <QDialog>
#include <functional>

#include "board/puzzle_blocks.h"
#include "dialogs/help_links.h"
#include "dialogs/language_module.h"
#include "utility/profile.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app::window {

struct CaptionPromptServices {
    utility::Profile& settings;
    const dialogs::LanguageModule& language;
    const dialogs::HelpLinks& help;
};

class CaptionPromptWindow : public QDialog {
    Q_OBJECT
  public:
    CaptionPromptWindow(QWidget* parent, const CaptionPromptServices& services,
                        const board::VAL& val, bool offer_write_protect);

    // The controls, for the program's tests.
    QLabel* prompt() const { return prompt_; }
    QLineEdit* caption() const { return caption_; }
    QCheckBox* write_protect() const { return write_protect_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* cancel() const { return cancel_; }
    QPushButton* help() const { return help_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void open_help() const;

    const CaptionPromptServices& services_;
    QLabel* prompt_ = nullptr;
    QLineEdit* caption_ = nullptr;
    QCheckBox* write_protect_ = nullptr;
    QPushButton *ok_ = nullptr, *cancel_ = nullptr, *help_ = nullptr;
};

// Asks for the caption of the puzzle in `val`. OK: a non-empty entry becomes
// CAPTION, a ticked box sets the read-only bit; the entry's length is
// returned. Cancel: -1, `val` unchanged. Where nobody sees the screen and no
// watcher is set, nothing is asked: 0.
int ask_puzzle_caption(QWidget* parent, const CaptionPromptServices& services, board::VAL& val,
                       bool offer_write_protect);

// The program's tests answer the prompt: the watcher gets it once it is open
// and ends it. Returns the watcher it replaces.
using CaptionPromptWatcher = std::function<void(CaptionPromptWindow&)>;
CaptionPromptWatcher watch_caption_prompts(CaptionPromptWatcher watcher);

}  // namespace app::window
