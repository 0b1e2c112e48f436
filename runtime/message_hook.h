// The runtime's message call: every message of the program goes through
// message(), and the program's own message box takes it over by installing
// itself as the hook. Without a hook a plain standard box shows the message,
// or standard error when nobody sees the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace runtime {

enum class MessageIcon { None, Information, Warning, Error, Question };

// Results and button bits of a button mask.
namespace message_button {
inline constexpr int kOk = 1, kYes = 2, kNo = 4, kAbort = 8, kRetry = 16, kIgnore = 32,
                     kCancel = 64;
}

struct MessageRequest {
    std::string text;     // Windows-1252; "|" and CR (LF) break lines
    std::string caption;  // empty: "ReDiZi"
    MessageIcon icon = MessageIcon::None;
    // Either a mask of message_button bits (0 = OK alone) or, when
    // button_texts is not empty, a "|" list of captions ("~" = disabled)
    // whose result is the 1-based position.
    int buttons = 0;
    std::string button_texts;
    int default_button = 0;  // a bit of the mask, or a position in the list
    QWidget* parent = nullptr;
};

using MessageHook = std::function<int(const MessageRequest&)>;

// Shows the message through the hook (or the standard box) and returns the
// result: the pressed button's bit or position; 64 when closed otherwise.
int message(const MessageRequest& request);
// A message with the OK button alone.
int message(QWidget* parent, std::string_view text_1252, MessageIcon icon,
            std::string_view caption = {});

// Sets the hook; an empty one restores the standard box. Returns the old one.
MessageHook set_message_hook(MessageHook hook);

// The standard box alone, for the close-down path of a hook.
int standard_message(const MessageRequest& request);

}  // namespace runtime
