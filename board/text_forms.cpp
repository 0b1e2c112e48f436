/*
 * Builds the built-in text forms of a board: the framed grid, character grids, one line of 81
 * characters, an RTF table, an HTML page and the same page as a PHP script. Each form asks
 * cell_text for every cell, which returns the cell's symbol (a digit, or a letter in letter mode)
 * or the form's own text for an empty cell. Lines end in CRLF. The escaping helpers at the end
 * protect the caption and cell texts inside RTF, HTML and PHP string syntax, and page chains the
 * last two for PHP.
 */
#include "board/text_forms.h"

#include "board/text_fields.h"
#include "board/value_text.h"

namespace board {

namespace {

constexpr std::string_view kBorder = "+---+---+---+\r\n";

std::string caption_of(const VAL& val) {
    return std::string(field_text(val.CAPTION));
}

template <class Escape>
std::string escaped(std::string_view text, Escape escape_of) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const std::string_view replacement = escape_of(c);
        if (replacement.empty())
            out.push_back(c);
        else
            out.append(replacement);
    }
    return out;
}

// The four boxes beside the middle box are shaded.
bool is_shaded(int row, int column) {
    const int band = row / 3;
    const int stack = column / 3;
    // A cell is shaded when exactly one of band and stack is the middle one. Row 4, column 0 (band
    // 1, stack 0) is shaded; row 0, column 0 and the middle box are not.
    return (band != 1) == (stack == 1);
}

// The HTML page; inside PHP every double quote in the markup gets a backslash.
std::string page(const VAL& val, const PUZZLE& puzzle, bool php) {
    // The PHP page becomes one double-quoted echo string in php_script, so the markup's own quotes
    // must be escaped as well.
    const std::string_view q = php ? "\\\"" : "\"";
    auto text_of = [&](std::string_view text) {
        // HTML escaping runs first, which turns quotes into &quot;, so the PHP step then changes
        // only backslashes and dollars.
        return php ? php_string_escaped(html_escaped(text)) : html_escaped(text);
    };
    std::string out = "<html>\r\n<head>\r\n<title>Sudoku</title>\r\n</head>\r\n<body>\r\n\r\n<h3>";
    out += text_of(caption_of(val));
    out += "</h3>\r\n<table border=";
    out.append(q).append("1").append(q).append(">");
    for (int row = 0; row < 9; ++row) {
        out += "\r\n <tr>";
        for (int column = 0; column < 9; ++column) {
            const int cell = row * 9 + column + 1;
            out += "\r\n  <td";
            // Widths go on the first row only.
            if (row == 0) out.append(" width=").append(q).append("17").append(q);
            const bool filled = digit_of(val, cell) != 0;
            if (filled) out.append(" align=").append(q).append("center").append(q);
            if (is_shaded(row, column))
                out.append(" style=").append(q).append("background-color:#DCDCDC").append(q);
            // An empty cell gets a non-breaking space rather than no content.
            if (filled)
                out.append(">").append(text_of(cell_text(val, puzzle, cell, ""))).append("</td>");
            else
                out += ">&nbsp;</td>";
        }
        out += " \r\n </tr>";
    }
    out += "\r\n</table>\r\n\r\n</body>\r\n</html>\r\n";
    return out;
}

}  // namespace

std::string cell_text(const VAL& val, const PUZZLE& puzzle, int cell, std::string_view empty) {
    const int value = digit_of(val, cell);
    if (value == 0) return std::string(empty);
    // value_char gets the letter-mode flag and KEYSEQUENCE, so the same digit may come out as a
    // letter.
    return std::string(1, value_char(value, is_letter_mode(puzzle), val.KEYSEQUENCE));
}

std::string framed_grid(const VAL& val, const PUZZLE& puzzle) {
    // The layout is a border, three rows such as "|12.|...|..9|", then another border, and so on:
    // 13 lines, with a border after rows 2, 5 and 8.
    std::string out(kBorder);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            if (column % 3 == 0) out += '|';
            out += cell_text(val, puzzle, row * 9 + column + 1, ".");
        }
        out += "|\r\n";
        if (row % 3 == 2) out += kBorder;
    }
    return out;
}

std::string character_grid(const VAL& val, const PUZZLE& puzzle, char empty) {
    std::string out;
    const std::string empty_text(1, empty);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column)
            out += cell_text(val, puzzle, row * 9 + column + 1, empty_text);
        out += kCrlf;
    }
    return out;
}

std::string single_line(const VAL& val, const PUZZLE& puzzle) {
    std::string out;
    // 81 characters, with an empty cell as '0', then CRLF.
    for (int cell = 1; cell <= kCells; ++cell) out += cell_text(val, puzzle, cell, "0");
    out += kCrlf;
    return out;
}

std::string rtf_document(const VAL& val, const PUZZLE& puzzle) {
    std::string out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 "
        "arial;}{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}}\r\n"
        "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}\r\n"
        "\\viewkind4\\uc1\\pard\\qc\\cf1\\highlight2\\f0\\fs28 ";
    out += rtf_escaped(caption_of(val));
    out += "\\fs20\\par\r\n\\pard\\par\r\n";
    out +=
        "\\trowd\\trgaph70\\trleft650\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 "
        "\\trbrdrb\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 ";
    // Nine right edges 567 apart, one per column: 1217, 1784, ... 5753.
    for (int edge = 1217; edge <= 5753; edge += 567) {
        out +=
            "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clbrdrb\\brdrw15\\brdrs"
            "\\clbrdrr\\brdrw15\\brdrs \\cellx";
        out += std::to_string(edge);
    }
    out += "\\pard\\intbl\\nowidctlpar\\lang1044\\f1";
    // Only the first cell of each row after the first, and only when it is filled, gets "\intbl ";
    // the first row follows the "\intbl" written just above.
    bool row_start = false;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const int cell = row * 9 + column + 1;
            if (digit_of(val, cell) != 0) {
                // The blank or the "\intbl " ends the preceding control word before the symbol.
                out += row_start ? "\\intbl " : " ";
                out += rtf_escaped(cell_text(val, puzzle, cell, ""));
            }
            row_start = false;
            // Empty cells still close with \cell, so each row has nine cells.
            out += "\\cell";
        }
        out += "\\row\r\n";
        row_start = true;
    }
    out += "\\pard\\lang1033\\f0\\par\r\n}\r\n";
    return out;
}

std::string html_page(const VAL& val, const PUZZLE& puzzle) {
    return page(val, puzzle, false);
}

std::string php_script(const VAL& val, const PUZZLE& puzzle) {
    // The page text goes between the echo's double quotes; page with php true has already escaped
    // every quote and backslash in it.
    return "<?php\r\necho \"" + page(val, puzzle, true) + "\";\r\n?>\r\n";
}

std::string rtf_escaped(std::string_view text) {
    // Backslash and braces are RTF's control characters.
    return escaped(text, [](char c) -> std::string_view {
        switch (c) {
            case '\\':
                return "\\\\";
            case '{':
                return "\\{";
            case '}':
                return "\\}";
            default:
                return {};
        }
    });
}

std::string html_escaped(std::string_view text) {
    return escaped(text, [](char c) -> std::string_view {
        switch (c) {
            case '&':
                return "&amp;";
            case '<':
                return "&lt;";
            case '>':
                return "&gt;";
            case '"':
                return "&quot;";
            default:
                return {};
        }
    });
}

std::string php_string_escaped(std::string_view text) {
    // Backslash, dollar and double quote each get a backslash, as text inside a PHP double-quoted
    // string needs.
    return escaped(text, [](char c) -> std::string_view {
        switch (c) {
            case '\\':
                return "\\\\";
            case '$':
                return "\\$";
            case '"':
                return "\\\"";
            default:
                return {};
        }
    });
}

}  // namespace board
