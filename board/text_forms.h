// The built-in text forms of a puzzle: the framed grid, the dotted and
// dashed grids, the 81-character line, and the RTF, HTML and PHP exports.
// Every text is single-byte Windows-1252 with CRLF line ends.
#pragma once

#include <string>
#include <string_view>

#include "board/puzzle_blocks.h"

namespace board {

inline constexpr std::string_view kCrlf = "\r\n";

// Cell k's text for the writers: its value text, or `empty` when empty.
std::string cell_text(const VAL& val, const PUZZLE& puzzle, int cell, std::string_view empty);

// Thirteen lines: borders "+---+---+---+" around the boxes, "." for empty.
std::string framed_grid(const VAL& val, const PUZZLE& puzzle);
// Nine lines of nine characters, `empty` for an empty cell.
std::string character_grid(const VAL& val, const PUZZLE& puzzle, char empty);
// One line of 81 characters, "0" for an empty cell.
std::string single_line(const VAL& val, const PUZZLE& puzzle);

std::string rtf_document(const VAL& val, const PUZZLE& puzzle);
std::string html_page(const VAL& val, const PUZZLE& puzzle);
// The HTML page as a PHP script that echoes it.
std::string php_script(const VAL& val, const PUZZLE& puzzle);

// Escapes for text from the puzzle (caption, symbols) inside each export.
std::string rtf_escaped(std::string_view text);
std::string html_escaped(std::string_view text);
std::string php_string_escaped(std::string_view text);

}  // namespace board
