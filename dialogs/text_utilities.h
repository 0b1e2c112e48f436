// Small text helpers shared by the language module and the help links.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dialogs {

constexpr std::string_view trim_trailing_blanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// A text as one item of a menu text: no trailing blanks, and none of the
// characters that would split it into several items or open a submenu.
std::string menu_item(std::string_view text);

// `text` with its first "%s" replaced by `argument`; nothing when it has none.
// Every other "%" stays as it is: a language text is never a format string.
std::optional<std::string> replace_first_placeholder(std::string_view text,
                                                     std::string_view argument);

// A whole decimal number as the profile reader sees it: leading blanks and a
// sign allowed, digits up to the first other character; nothing when there
// are no digits. Values beyond the int range are clamped.
std::optional<int> leading_integer(std::string_view text);

// Hundredths of a second as hours:minutes:seconds ("0:03:07").
std::string format_hundredths(std::int64_t hundredths);

}  // namespace dialogs
