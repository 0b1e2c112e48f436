/*
 * Pure rules behind the symbol editor and its OK check, working on entry numbers 1-9 and raw byte
 * codes with no widget state.
 */
#include "dialogs/symbol_rules.h"

namespace dialogs {

int entry_after_arrow(int entry, Arrow arrow) {
    switch (arrow) {
        case Arrow::Right:
            return entry < 9 ? entry + 1 : entry;
        case Arrow::Left:
            return entry > 1 ? entry - 1 : entry;
        case Arrow::Down:
            // Down from the bottom row wraps to the top of the column: 8 gives 2, while 4 gives 7.
            return entry > 6 ? entry - 6 : entry + 3;
        case Arrow::Up:
            // Up from the top row wraps to the bottom: 2 gives 8.
            return entry < 4 ? entry + 6 : entry - 3;
    }
    return entry;
}

std::uint8_t symbol_after_wheel(std::uint8_t code, bool towards_user) {
    constexpr std::uint8_t kFirst = 33;
    constexpr std::uint8_t kLast = 255;
    // Stepping up: 255 wraps to 33, and anything below 32 jumps to 33, as 32 does by adding one;
    // 100 gives 101.
    if (towards_user) return code == kLast || code < kFirst - 1 ? kFirst : code + 1;
    // Stepping down: 34 gives 33, and 33 or anything lower wraps to 255.
    return code <= kFirst ? kLast : code - 1;
}

std::uint16_t duplicate_entries(const SymbolBytes& symbols) {
    std::uint16_t marked = 0;
    for (std::size_t i = 0; i < symbols.size(); ++i)
        for (std::size_t j = i + 1; j < symbols.size(); ++j)
            if (symbols[i] != 0 && symbols[i] == symbols[j])
                marked |= static_cast<std::uint16_t>((1u << i) | (1u << j));
    return marked;
}

int first_bad_symbol(const SymbolBytes& symbols) {
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const std::uint8_t symbol = symbols[i];
        if (symbol == 0 || symbol == 1 || symbol == ' ') return static_cast<int>(i) + 1;
        for (std::size_t later = i + 1; later < symbols.size(); ++later)
            if (symbols[later] == symbol) return static_cast<int>(later) + 1;
    }
    return 0;
}

}  // namespace dialogs
