// The message box's rules over plain text: how a message is broken into the
// five text lines and which buttons it gets. Texts are Windows-1252 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/language_module.h"

namespace dialogs {

inline constexpr std::size_t kMessageLines = 5;
// A text line and a caption hold at most this many characters.
inline constexpr std::size_t kMaxMessageLine = 255;
inline constexpr std::size_t kMaxTextButtons = 8;
inline constexpr std::size_t kMaxButtonCaption = 20;
// A single line longer than this is spread over two or three text lines.
inline constexpr std::size_t kMaxSingleLine = 80;

// The lines of a message: breaks at "|", CR LF, a lone CR and a lone LF; the
// text after the last break is the last line. At most five lines are kept.
std::vector<std::string> split_message_lines(std::string_view text);

// ?STR1 ... ?STR5 for the lines: one short line in the middle, one long line
// split at blanks into two or three, two or three lines from ?STR2, four or
// five from ?STR1. Every line is cut to kMaxMessageLine.
using MessageLines = std::array<std::string, kMessageLines>;
MessageLines arrange_message_lines(const std::vector<std::string>& lines);

// The captions of the language's buttons, each "&" + the text, cut to
// kMaxButtonCaption.
struct MessageCaptions {
    std::string ok = "&Ok", yes = "&Yes", no = "&No", cancel = "&Cancel";
};
// BtnOk, BtnYes, BtnNo and BtnCancel of the loaded language.
MessageCaptions message_captions(const LanguageModule& language);

struct MessageButton {
    std::string caption;
    bool enabled = true;
    int result = 0;  // the mask bit, or the position in a caption list
    bool operator==(const MessageButton&) const = default;
};

// The buttons of a request in their order: with `texts` empty, the bits of
// `mask` in the order OK, Yes, No, Stop, Try again, Ignore, Cancel (none:
// OK); otherwise one button per "|"-separated caption, at most eight, a
// leading "~" giving a disabled button.
std::vector<MessageButton> message_buttons(int mask, std::string_view texts,
                                           const MessageCaptions& captions);

// The index of the default button: the enabled one whose result is
// `default_result`, else the first enabled one, else the first.
std::size_t default_button_index(const std::vector<MessageButton>& buttons, int default_result);

// The longest line's length, for the plain box's width.
std::size_t longest_line(const MessageLines& lines);

}  // namespace dialogs
