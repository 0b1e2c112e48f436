// The recogniser's view of a text: its lines with their value counts, and
// the fixed rules that strip caption, border and separator lines and
// separator columns until a 9 x 9 block of characters may remain.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "board/symbols.h"

namespace board {

struct TextLine {
    std::string text;       // upper case, tabs as blanks, at most 100 characters
    std::size_t start = 0;  // offset of its first character in the text it came from
    int values = 0;         // digits, letters "A".."I" and symbols in it
};

// The text split into lines, with the totals the rules look at.
struct TextLines {
    std::vector<TextLine> lines;
    int digits = 0;
    int letters = 0;
    int reference_length = 0;  // the row width
    int lead_in = 0;           // lines kept before the reference length was last set
};

// Which characters count as values: digits, "A".."I" and the nine symbols
// (upper case).
class ValueChars {
  public:
    explicit ValueChars(const Symbols& symbols) : symbols_(symbols) {}
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }
    bool is_letter(char c) const;
    // The value 1-9 a letter or symbol stands for; symbols win over letters.
    int letter_value(char c) const;

  private:
    Symbols symbols_;
};

// Splits `text` (at most 100 lines of at most 100 characters, empty lines
// dropped), upper-casing within `charset`.
TextLines split_lines(std::string_view text, const ValueChars& chars, int charset);

// Deletes repeated border lines (each with all its copies) until nine lines
// remain. Only lines that hold no cell are candidates: identical empty grid
// rows are rows, not borders.
void remove_duplicate_borders(TextLines& text);

// Line and column trimming towards nine lines of nine positions.
void trim_lines(std::vector<TextLine>& lines);
void trim_columns(std::vector<TextLine>& lines, int& reference_length);

}  // namespace board
