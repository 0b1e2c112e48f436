// The program's own message box, which takes over the runtime's message call:
// up to five text lines beside an icon, the buttons of a mask or a caption
// list in the language and the skin of the program, sized to its text and
// centred over the window it belongs to.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "dialogs/language_module.h"
#include "dialogs/message_rules.h"
#include "runtime/message_hook.h"

class QLabel;
class QPushButton;

namespace dialogs {

class MessageBoxWindow : public QDialog {
    Q_OBJECT
  public:
    // `plain`: the look of a window whose event handling went wrong, with the
    // system-error line and the system's font and colours.
    MessageBoxWindow(const runtime::MessageRequest& request, const MessageCaptions& captions,
                     bool plain, QWidget* parent);

    // What the box shows, for the program's tests.
    QString line(int number) const;  // ?STR1 ... ?STR5
    const std::vector<QPushButton*>& buttons() const { return buttons_; }
    QPushButton* default_button() const { return buttons_[default_index_]; }
    const QLabel* icon() const { return icon_; }
    QWidget* text_line(int number) const;

    // Ends the box as the button with this result does.
    void press(int result);

  protected:
    void changeEvent(QEvent* event) override;
    void reject() override;

  private:
    void build_lines(const runtime::MessageRequest& request, bool plain);
    void build_buttons(const std::vector<MessageButton>& buttons, bool text_buttons);
    void place(int text_width, bool centred);

    std::vector<QLabel*> lines_;
    std::vector<QPushButton*> buttons_;
    std::vector<int> results_;
    std::size_t default_index_ = 0;
    QLabel* icon_ = nullptr;
    std::size_t line_count_ = 0;
};

// Rebuilds the button captions from the language; unless `refresh_only`,
// also makes MessageBox the runtime's message hook.
void InstallMessageBox(const LanguageModule& language, bool refresh_only);
// Gives the runtime its standard box back.
void RemoveMessageBox();

// Shows the request and returns the pressed button's bit or position, 64
// when the box is closed otherwise. From another thread the box opens on the
// main thread and the call waits for it. Where nobody sees the screen and no
// watcher is set, the standard box answers (the text goes to standard error).
int MessageBox(const runtime::MessageRequest& request);

// The program's tests answer the boxes: the watcher gets each box once it is
// open and ends it. Returns the watcher it replaces.
using MessageBoxWatcher = std::function<void(MessageBoxWindow&)>;
MessageBoxWatcher watch_message_boxes(MessageBoxWatcher watcher);

}  // namespace dialogs
