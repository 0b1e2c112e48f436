/*
 * Small pure helpers over byte strings: menu item cleaning, one-placeholder substitution, a
 * tolerant integer reader that clamps, and an hours:minutes:seconds formatter.
 */
#include "dialogs/text_utilities.h"

#include <algorithm>
#include <limits>

namespace dialogs {

std::string menu_item(std::string_view text) {
    // Trimming comes first, so a trailing '|' becomes a blank that stays: "Open|" gives "Open ".
    std::string result(trim_trailing_blanks(text));
    for (char& c : result) {
        if (c == '|' || c == '{' || c == '}') c = ' ';
    }
    return result;
}

std::optional<std::string> replace_first_placeholder(std::string_view text,
                                                     std::string_view argument) {
    const std::size_t at = text.find("%s");
    if (at == std::string_view::npos) return std::nullopt;
    std::string result;
    result.reserve(text.size() + argument.size());
    // Only the first placeholder is replaced: "Saved %s in %s" with "a" gives "Saved a in %s".
    result.append(text.substr(0, at)).append(argument).append(text.substr(at + 2));
    return result;
}

std::optional<int> leading_integer(std::string_view text) {
    // Only spaces are skipped; an all-blank text becomes empty and yields nothing, and a lone sign
    // also yields nothing.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
    std::int64_t value = 0;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // The value is clamped at each step, so "99999999999" gives 2147483647 and its negative
        // gives -2147483647, never the int minimum.
        value = std::min(value * 10 + (text[i] - '0'), kLimit);
    }
    return static_cast<int>(negative ? -value : value);
}

std::string format_hundredths(std::int64_t hundredths) {
    // Negative input counts as zero, and the leftover hundredths are dropped: 18799 gives 187
    // seconds, "0:03:07".
    const std::int64_t seconds = std::max<std::int64_t>(hundredths, 0) / 100;
    const auto two_digits = [](std::int64_t value) {
        return std::string{char('0' + value / 10), char('0' + value % 10)};
    };
    // Hours have no limit or padding: 360000 hundredths gives "1:00:00".
    return std::to_string(seconds / 3600) + ':' + two_digits(seconds / 60 % 60) + ':' +
           two_digits(seconds % 60);
}

}  // namespace dialogs
