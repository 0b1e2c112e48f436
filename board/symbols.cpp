/*
 * Maps code pages to character sets and character sets to the letter-mode default symbols. It also
 * reads and writes the fixed-width symbol entries and upper-cases a symbol within its set.
 * check_symbol_entries and symbol_entries are the two directions of one layout: entry i starts at
 * byte i × width, and only its first byte is the symbol.
 */
#include "board/symbols.h"

#include <algorithm>

#include "board/value_text.h"

namespace board {

namespace {

constexpr int kCyrillic = 204;
constexpr int kGreek = 161;
constexpr int kHebrew = 177;
constexpr int kArabic = 178;

struct CodePageCharset {
    int code_page;
    int charset;
};
constexpr std::array<CodePageCharset, 13> kCodePages = {{
    {874, 222},
    {932, 128},
    {936, 134},
    {949, 129},
    {950, 136},
    {1250, 238},
    {1251, kCyrillic},
    {1252, 0},
    {1253, kGreek},
    {1254, 162},
    {1255, kHebrew},
    {1256, kArabic},
    {1257, 186},
}};

}  // namespace

// Linear search over the table; a code page not in it gives 0.
int charset_of_code_page(int code_page) {
    for (const auto& entry : kCodePages)
        if (entry.code_page == code_page) return entry.charset;
    return 0;
}

int symbol_base_of_charset(int charset) {
    switch (charset) {
        case kCyrillic:
            return 191;
        case kGreek:
            return 192;
        case kHebrew:
            return 223;
        case kArabic:
            return 198;
        default:
            // Any other set uses base 64, so its defaults are bytes 65 to 73.
            return 64;
    }
}

Symbols default_symbols(int charset) {
    const int base = symbol_base_of_charset(charset);
    Symbols symbols{};
    for (int i = 0; i < 9; ++i) symbols[i] = static_cast<std::uint8_t>(base + 1 + i);
    return symbols;
}

Symbols symbols_of(const KeySequence& keys) {
    Symbols symbols{};
    for (int i = 0; i < 9; ++i) symbols[i] = static_cast<std::uint8_t>(letter_symbol(keys, i + 1));
    return symbols;
}

int check_symbol_entries(std::string_view text, int width, Symbols& out) {
    // A width below 1 is treated as 1, so entries never overlap.
    const auto step = static_cast<std::size_t>(std::max(width, 1));
    for (int i = 0; i < 9; ++i) {
        const std::size_t at = step * static_cast<std::size_t>(i);
        // An entry past the end of the text reads as 0, and is_missing_symbol judges it.
        const auto symbol = static_cast<std::uint8_t>(at < text.size() ? text[at] : 0);
        if (is_missing_symbol(symbol)) return i + 1;
        // Only out[0..i), written earlier in this call, is searched, and entries before a failing
        // one stay written. For example, width 2 and "A B A " give 3.
        if (std::find(out.begin(), out.begin() + i, symbol) != out.begin() + i) return i + 1;
        out[i] = symbol;
    }
    return 0;
}

std::string symbol_entries(const Symbols& symbols, int count, int width) {
    const auto step = static_cast<std::size_t>(std::max(width, 1));
    const int n = std::clamp(count, 0, 9);
    // For example, width 3, count 2 and symbols 'A', 'B' give "A  B  ".
    std::string text(step * static_cast<std::size_t>(n), ' ');
    for (int i = 0; i < n; ++i)
        text[step * static_cast<std::size_t>(i)] = static_cast<char>(symbols[i]);
    return text;
}

std::uint8_t upper_symbol(std::uint8_t symbol, int charset) {
    // ASCII letters are raised for every charset.
    if (symbol >= 'a' && symbol <= 'z') return static_cast<std::uint8_t>(symbol - 32);
    if (charset == kCyrillic) {
        if (symbol >= 0xE0) return static_cast<std::uint8_t>(symbol - 32);
        if (symbol == 0xB8) return 0xA8;  // yo
    }
    if (charset == 0) {
        // Western: this range is shifted down by 32 except 0xF7, and 0xFF and three single bytes
        // have their own mapping.
        if (symbol >= 0xE0 && symbol <= 0xFE && symbol != 0xF7)
            return static_cast<std::uint8_t>(symbol - 32);
        if (symbol == 0xFF) return 0x9F;
        if (symbol == 0x9A || symbol == 0x9C || symbol == 0x9E)
            return static_cast<std::uint8_t>(symbol - 16);
    }
    return symbol;
}

}  // namespace board
