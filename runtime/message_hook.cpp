/*
 * Routes every message through one process-wide hook. message() calls the installed hook when one
 * is set, otherwise standard_message. standard_message either prints the text to standard error
 * when nobody sees the screen, or shows a QMessageBox with buttons taken from the request's mask.
 * The hook lives in a function-local static, so it exists at the first call.
 */
#include "runtime/message_hook.h"

#include <QMessageBox>
#include <cstdio>
#include <utility>

#include "runtime/screen_presence.h"
#include "runtime/text_codec.h"

namespace runtime {
namespace {

MessageHook& installed_hook() {
    static MessageHook hook;
    return hook;
}

// A CR LF pair and a lone CR each become one LF, and a final LF is added. Example: "a\r\nb\rc"
// prints as "a\nb\nc\n". The flush makes the text appear at once.
void print_lines(std::FILE* stream, const std::string& text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        lines += text[i] == '\r' ? '\n' : text[i];
    }
    lines += '\n';
    std::fputs(lines.c_str(), stream);
    std::fflush(stream);
}

// MessageIcon::None maps to NoIcon.
QMessageBox::Icon qt_icon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

int message(const MessageRequest& request) {
    // An empty std::function tests false, so clearing the hook falls back to the standard box.
    if (const MessageHook& hook = installed_hook()) return hook(request);
    return standard_message(request);
}

int message(QWidget* parent, std::string_view text_1252, MessageIcon icon,
            std::string_view caption) {
    MessageRequest request;
    request.text = text_1252;
    request.caption = caption;
    request.icon = icon;
    request.parent = parent;
    return message(request);
}

MessageHook set_message_hook(MessageHook hook) {
    return std::exchange(installed_hook(), std::move(hook));
}

int standard_message(const MessageRequest& request) {
    // A request with a caption list in button_texts, or with a zero mask, gets OK alone here.
    const int mask =
        request.button_texts.empty() && request.buttons ? request.buttons : message_button::kOk;
    if (nobody_sees_the_screen()) {
        print_lines(stderr, request.text);
        // With no screen the answer is OK when the mask holds OK, else Cancel. For example, Yes|No
        // (6) answers 64.
        return mask & message_button::kOk ? message_button::kOk : message_button::kCancel;
    }
    QMessageBox box(qt_icon(request.icon),
                    request.caption.empty() ? QStringLiteral("ReDiZi") : from_1252(request.caption),
                    from_1252(request.text).replace(QStringLiteral("\r\n"), "\n"),
                    QMessageBox::NoButton, request.parent);
    const std::pair<int, QMessageBox::StandardButton> buttons[] = {
        {message_button::kOk, QMessageBox::Ok},
        {message_button::kYes, QMessageBox::Yes},
        {message_button::kNo, QMessageBox::No},
        {message_button::kAbort, QMessageBox::Abort},
        {message_button::kRetry, QMessageBox::Retry},
        {message_button::kIgnore, QMessageBox::Ignore},
        {message_button::kCancel, QMessageBox::Cancel}};
    // Buttons are added in the table's order, not the order of the bits in the request.
    for (const auto& [bit, button] : buttons)
        if (mask & bit) box.addButton(button);
    box.exec();
    // Maps the clicked button back to its bit; when the loop finds none, the result is Cancel
    // (64).
    for (const auto& [bit, button] : buttons)
        if (box.clickedButton() == box.button(button)) return bit;
    return message_button::kCancel;
}

}  // namespace runtime
