// The rules of the settings window's symbol editor: nine entries laid out
// three by three (1 2 3 / 4 5 6 / 7 8 9), each holding one byte.
#pragma once

#include <array>
#include <cstdint>

namespace dialogs {

using SymbolBytes = std::array<std::uint8_t, 9>;

enum class Arrow { Left, Right, Up, Down };

// The entry (1-9) an arrow key moves to: Right and Left step through 1..9 and
// stop at the ends; Down and Up move a row and wrap within the column.
int entry_after_arrow(int entry, Arrow arrow);

// The code a wheel notch turns a symbol into: codes run 33..255 and wrap;
// towards the user steps up, away steps down (anything below 33 steps down to 255).
std::uint8_t symbol_after_wheel(std::uint8_t code, bool towards_user);

// Bit i set when entry i + 1 shares its first byte with another entry (empty
// entries share nothing).
std::uint16_t duplicate_entries(const SymbolBytes& symbols);

// The check at OK: entries 1 to 9 in turn, each failing when it is missing
// (0), 1 or a blank, or when a later entry repeats it (then the later one
// is named). 0 when all pass, else the entry named first.
int first_bad_symbol(const SymbolBytes& symbols);

}  // namespace dialogs
