/*
 * Builds the pieces both reports share: the symbol table for cell values, the line widths taken
 * from the thickness setting, a grid of ten lines each way, the two kinds of text box and the
 * empty report with its heading and band size. The grid and box helpers only append to a
 * ReportPage or return a box. Callers place each grid by its top-left corner and add the texts
 * afterwards.
 */
#include "dialogs/report_grid.h"

#include <algorithm>
#include <utility>

#include "board/value_text.h"

namespace dialogs {

namespace {

// Nine cells need ten lines in each direction.
constexpr int kGridLines = 10;
constexpr int kWidestBoxLine = 3;

bool is_box_line(int index) {
    // Indices 0, 3, 6 and 9 bound the 3x3 boxes.
    return index % 3 == 0;
}

}  // namespace

std::string PrintSymbols::of(int value) const {
    // Guards the table lookup, so text[0] and anything past index 9 are never returned.
    if (value < 1 || value > 9) return {};
    return std::string(1, text[static_cast<std::size_t>(value)]);
}

PrintSymbols print_symbols(const board::VAL& val, const board::PUZZLE& puzzle, std::string face) {
    PrintSymbols symbols;
    symbols.face = std::move(face);
    // Entry 0 is filled too, so the table is indexed by the value itself.
    for (int value = 0; value <= 9; ++value)
        symbols.text[static_cast<std::size_t>(value)] =
            board::value_char(value, board::is_letter_mode(puzzle), val.KEYSEQUENCE);
    return symbols;
}

GridLineWidths grid_line_widths(int line_thickness) {
    // Thickness 1 or 2 gives box 1, cell 0; 4 gives (4 + 1) / 2 = 2, cell 1; 5 gives 3, cell 2;
    // larger values stay at 3.
    const int box = line_thickness < 2 ? 1 : std::min((line_thickness + 1) / 2, kWidestBoxLine);
    return {box, box - 1};
}

void add_grid_lines(runtime::ReportPage& page, double x, double y, double cell,
                    GridLineWidths widths) {
    const double length = cell * (kGridLines - 1);
    for (int index = 0; index < kGridLines; ++index) {
        const int width = is_box_line(index) ? widths.box : widths.cell;
        const double offset = cell * index;
        // Each index adds one horizontal and one vertical line at the same offset, both spanning
        // the whole grid.
        page.lines.push_back({x, y + offset, x + length, y + offset, width});
        page.lines.push_back({x + offset, y, x + offset, y + length, width});
    }
}

runtime::ReportText symbol_box(double x, double y, double size, std::string text,
                               const std::string& face, int points) {
    runtime::ReportText box;
    box.x = x;
    box.y = y;
    box.width = size;
    box.height = size;
    box.text = std::move(text);
    box.face = face;
    box.points = points;
    return box;
}

runtime::ReportText label_box(double x, double y, double width, double height, std::string text,
                              int points) {
    runtime::ReportText box;
    box.x = x;
    box.y = y;
    box.width = width;
    box.height = height;
    box.text = std::move(text);
    // Labels always use the report text face, never the board's symbol font.
    box.face = std::string(kReportTextFace);
    box.points = points;
    box.align = runtime::TextAlign::Left;
    return box;
}

runtime::Report empty_report(const ReportHeading& heading, double band_width, double band_height) {
    runtime::Report report;
    // The caption serves as both the report's title and its page header.
    report.title = heading.caption;
    report.header = heading.caption;
    report.address = heading.address;
    report.band_width = band_width;
    report.band_height = band_height;
    return report;
}

}  // namespace dialogs
