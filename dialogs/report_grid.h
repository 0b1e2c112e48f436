// Pieces both printed reports share: the board's symbols and font, the line
// widths, a grid of ten lines each way, and the empty report with its page
// header. Standard library only: reports are built without a display.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board/puzzle_blocks.h"
#include "runtime/report.h"

namespace dialogs {

// The face of the texts under the grids; printing falls back to an
// installed face where it is missing.
inline constexpr std::string_view kReportTextFace = "MS Sans Serif";

// What a cell value prints as: the board's symbol for it in the board's font.
struct PrintSymbols {
    std::array<char, 10> text{};  // text[v] for value v; text[0] is a blank
    std::string face;

    // One character, nothing for an empty cell or a value outside 1-9.
    std::string of(int value) const;
};

// The symbols of the board's puzzle: digits, or its letters in letter mode.
PrintSymbols print_symbols(const board::VAL& val, const board::PUZZLE& puzzle, std::string face);

// Line widths in the report's units: box lines and the cell lines between them.
struct GridLineWidths {
    int box = 1;
    int cell = 0;

    bool operator==(const GridLineWidths&) const = default;
};

// From LineThickness: below 2 a box width of 1, otherwise (T + 1) / 2 up to
// 3; cell lines one narrower.
GridLineWidths grid_line_widths(int line_thickness);

// Ten horizontal and ten vertical lines, `cell` apart, from (x, y); lines
// 1, 4, 7 and 10 of each direction are box lines.
void add_grid_lines(runtime::ReportPage& page, double x, double y, double cell,
                    GridLineWidths widths);

// Text of one cell value, centred in a transparent box.
runtime::ReportText symbol_box(double x, double y, double size, std::string text,
                               const std::string& face, int points);

// A text line under a grid, left-aligned, in the report's text face.
runtime::ReportText label_box(double x, double y, double width, double height, std::string text,
                              int points);

// What the page header shows and the date line under the grids.
struct ReportHeading {
    std::string caption;    // the program's caption text: the header and the title
    std::string address;    // the site address
    std::string date_line;  // short date, " - ", short time
};

runtime::Report empty_report(const ReportHeading& heading, double band_width, double band_height);

}  // namespace dialogs
