// Windows-1252, the single-byte code page of language files, captions and
// exports. The conversions are constexpr so that built-in texts can be written
// as readable UTF-8 in the source and stored as code-page bytes at compile time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace utility {

// Code points of the bytes 0x80-0x9F; 0 marks the five bytes the code page
// leaves undefined.
inline constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte for a code point, or nothing when the code page cannot show it.
// The five undefined bytes stand for themselves, so every byte round-trips.
constexpr std::optional<unsigned char> windows_1252_byte(char32_t code_point) {
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
        return static_cast<unsigned char>(code_point);
    }
    if (code_point < 0xA0 && kWindows1252High[code_point - 0x80] == 0) {
        return static_cast<unsigned char>(code_point);
    }
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
        if (kWindows1252High[i] == code_point) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// Undefined bytes keep their own value, as the system conversion does.
constexpr char32_t windows_1252_code_point(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char32_t mapped = kWindows1252High[byte - 0x80u];
    return mapped != 0 ? mapped : byte;
}

// Decodes one UTF-8 sequence at `pos` and moves past it; nothing for a
// malformed, overlong or surrogate sequence.
constexpr std::optional<char32_t> decode_utf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || pos + length > text.size()) return std::nullopt;
    constexpr std::array<char32_t, 5> kLeadMask = {0, 0x7F, 0x1F, 0x0F, 0x07};
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    char32_t code_point = lead & kLeadMask[length];
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code_point = (code_point << 6) | (next & 0x3Fu);
    }
    if (code_point < kSmallest[length] || code_point > 0x10FFFF ||
        (code_point >= 0xD800 && code_point <= 0xDFFF)) {
        return std::nullopt;
    }
    pos += length;
    return code_point;
}

// Length in code-page bytes of a UTF-8 text; nothing when some character has
// no code-page byte.
constexpr std::optional<std::size_t> windows_1252_length(std::string_view utf8) {
    std::size_t length = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++length) {
        const auto code_point = decode_utf8(utf8, pos);
        if (!code_point || !windows_1252_byte(*code_point)) return std::nullopt;
    }
    return length;
}

// Writes the code-page bytes of a UTF-8 text that windows_1252_length accepted
// and returns the position after them.
template <typename Out>
constexpr Out copy_as_windows_1252(std::string_view utf8, Out out) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        *out++ = static_cast<char>(*windows_1252_byte(*decode_utf8(utf8, pos)));
    }
    return out;
}

// Lower case as the system does it for the code page (ASCII, accented
// capitals, Š Œ Ž Ÿ).
constexpr char lower_1252(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
        return static_cast<char>(byte + 0x20);
    }
    if (byte == 0x8A || byte == 0x8C || byte == 0x8E) return static_cast<char>(byte + 0x10);
    if (byte == 0x9F) return static_cast<char>(0xFF);
    return c;
}

// Upper case, the inverse of lower_1252 (ÿ becomes Ÿ; ß and µ stay).
constexpr char upper_1252(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
        return static_cast<char>(byte - 0x20);
    }
    if (byte == 0x9A || byte == 0x9C || byte == 0x9E) return static_cast<char>(byte - 0x10);
    if (byte == 0xFF) return static_cast<char>(0x9F);
    return c;
}

std::string to_lower_1252(std::string_view text);

// A UTF-8 text (a file name, a command-line argument) in code-page bytes;
// nothing when it is not valid UTF-8 or holds a character the code page lacks.
std::optional<std::string> utf8_to_windows_1252(std::string_view utf8);

std::string windows_1252_to_utf8(std::string_view bytes);

}  // namespace utility
