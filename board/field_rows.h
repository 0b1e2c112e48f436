// Rows written as separated fields, one row a line, as a spreadsheet exports
// them: "4,,,,3,,,," is 4, three empty cells, 3 and four empty cells. The
// separator between two fields is no cell, so such rows are read by their
// fields, never by character positions.
#pragma once

#include <optional>
#include <string_view>

#include "board/text_lines.h"
#include "board/text_recogniser.h"

namespace board {

struct FieldRows {
    // Some line is a row of at least nine fields of at most one character,
    // one of them empty: the text is written in fields.
    bool in_fields = false;
    // Exactly nine such rows of nine fields (a separator after the last one
    // allowed), one after the other, with at most a caption line before and
    // one after them.
    std::optional<RecognisedPuzzle> puzzle;
};

// Fields are separated by ",", ";" or a tab; blanks around a value are ignored.
FieldRows read_field_rows(std::string_view text, const ValueChars& chars, int charset);

}  // namespace board
