/*
 * Runtime conversions between UTF-8 and Windows-1252, built on the header's constexpr helpers.
 */
#include "utility/windows_1252.h"

#include <iterator>

namespace utility {

std::string to_lower_1252(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = lower_1252(c);
    return lower;
}

std::optional<std::string> utf8_to_windows_1252(std::string_view utf8) {
    const auto length = windows_1252_length(utf8);
    // Validating first matters because copy_as_windows_1252 dereferences its optionals unchecked.
    if (!length) return std::nullopt;
    std::string bytes;
    bytes.reserve(*length);
    copy_as_windows_1252(utf8, std::back_inserter(bytes));
    return bytes;
}

std::string windows_1252_to_utf8(std::string_view bytes) {
    std::string utf8;
    // The input size is only a lower bound, since each byte at or above 0x80 becomes two or three
    // UTF-8 bytes.
    utf8.reserve(bytes.size());
    for (const char c : bytes) {
        const char32_t code_point = windows_1252_code_point(static_cast<unsigned char>(c));
        if (code_point < 0x80) {
            utf8 += static_cast<char>(code_point);
        } else if (code_point < 0x800) {
            // Byte 0xE9 is U+00E9 and becomes C3 A9.
            utf8 += static_cast<char>(0xC0 | (code_point >> 6));
            utf8 += static_cast<char>(0x80 | (code_point & 0x3F));
        } else {
            // Byte 0x80 is U+20AC and becomes E2 82 AC. No code point from the code page exceeds
            // 0xFFFF, so three bytes always suffice.
            utf8 += static_cast<char>(0xE0 | (code_point >> 12));
            utf8 += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code_point & 0x3F));
        }
    }
    return utf8;
}

}  // namespace utility
