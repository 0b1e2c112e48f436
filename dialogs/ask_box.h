// The ask box: a hint with a check box that switches it off, for good or for
// a number of days; its answers are kept in the settings' "AskAgain" section.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string_view>

#include "dialogs/ask_rules.h"
#include "dialogs/help_links.h"
#include "dialogs/language_module.h"
#include "dialogs/language_services.h"
#include "utility/profile.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace dialogs {

struct AskBoxServices {
    utility::Profile& settings;
    const LanguageModule& language;
    const HelpLinks& help;
    TopMostWindow* top_most = nullptr;  // leaves the top-most order while the box is open
    std::function<std::int64_t()> today = local_day_number;
};

// What a box shows: the text, whether the check box shows, the help page.
struct AskBoxContent {
    std::string_view text;
    bool check_box = true;
    std::string_view help_page;
    int days = 0;
    AskButtons buttons;
};

class AskBoxWindow : public QDialog {
    Q_OBJECT
  public:
    AskBoxWindow(QWidget* parent, const AskBoxServices& services, const AskBoxContent& content);

    // The controls, for the program's tests.
    QLabel* text() const { return text_; }
    QCheckBox* check_box() const { return check_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* yes() const { return yes_; }
    QPushButton* no() const { return no_; }
    QPushButton* cancel() const { return cancel_; }
    QPushButton* help() const { return help_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

  private:
    QPushButton* add_button(const char* name, std::string_view caption, int result, bool shown);
    void open_help() const;

    const AskBoxServices& services_;
    std::string help_page_;
    QLabel* text_ = nullptr;
    QCheckBox* check_ = nullptr;
    QPushButton *ok_ = nullptr, *yes_ = nullptr, *no_ = nullptr, *cancel_ = nullptr,
                *help_ = nullptr;
    std::vector<QPushButton*> row_;
};

// Shows `text` unless the user switched the question `key` off (see
// ask_box_suppressed); `help_page` feeds Help and F1, `flags` choose the
// buttons (ask_buttons). Returns an ask_result; where nobody sees the screen
// and no watcher is set, the box is not shown (0).
int AskBox(QWidget* parent, const AskBoxServices& services, std::string_view text,
           std::string_view key, std::string_view help_page, int days, int flags);

// The program's tests answer the ask boxes: the watcher gets each box once it
// is open and ends it. Returns the watcher it replaces.
using AskBoxWatcher = std::function<void(AskBoxWindow&)>;
AskBoxWatcher watch_ask_boxes(AskBoxWatcher watcher);

}  // namespace dialogs
