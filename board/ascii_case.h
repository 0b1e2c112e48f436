// Case-insensitive handling of format names, extensions and keys (ASCII letters).
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace board {

// Only 'A' to 'Z' are shifted, by adding 32; every other byte, non-ASCII ones included, passes
// through unchanged.
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

inline std::string lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ascii_lower(c);
    return out;
}

// Sizes are compared first, so std::equal never reads past the end of b.
constexpr bool same_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return ascii_lower(x) == ascii_lower(y);
           });
}

// "PUZZLE.TXT" with ".txt": size 10 is at least 4, and the last four bytes match.
constexpr bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           same_ignoring_case(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace board
