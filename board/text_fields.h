// Zero-terminated text fields of the puzzle blocks (CAPTION, FONTFACE,
// FILENAME): reading stops at the first zero or the field's end, writing
// always leaves a terminator inside the field.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace board {

template <std::size_t N>
std::string_view field_text(const std::array<char, N>& field) {
    const auto* end = std::find(field.begin(), field.end(), '\0');
    return {field.data(), static_cast<std::size_t>(end - field.begin())};
}

// At most N - 1 bytes of `text`, the rest of the field zero.
template <std::size_t N>
void set_field_text(std::array<char, N>& field, std::string_view text) {
    field.fill('\0');
    const auto n = std::min(text.size(), N - 1);
    if (n > 0) std::memcpy(field.data(), text.data(), n);
}

}  // namespace board
