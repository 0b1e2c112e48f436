/*
 * Lays out a puzzle for printing as a runtime::Report. The first page holds the grid and the
 * values, plus candidate digits for empty cells when the puzzle shows candidates. An optional
 * second page holds the solution from the ORG grid. Each page is a list of text boxes and grid
 * lines placed in cell steps of kPuzzleCell or kSolutionCell, with the caption and the date line
 * below the grid. pages_across is set to the number of pages made.
 */
#include "dialogs/puzzle_report.h"

#include <string>
#include <string_view>

#include "board/text_fields.h"
#include "dialogs/text_utilities.h"

namespace dialogs {

namespace {

constexpr int kValuePoints = 28;
constexpr int kCandidatePoints = 5;
constexpr int kSolutionPoints = 14;
constexpr double kValueBox = 12;
constexpr double kCandidateBox = 6;
constexpr double kCandidateStep = 4;
constexpr double kSolutionBox = 6;
constexpr int kGivenWeight = 900;
constexpr int kPlayedWeight = 100;
constexpr int kPlainWeight = 400;

// Cells are numbered 1 to 81 row by row: row 0, column 0 gives 1 and row 8, column 8 gives 81.
int cell_of(int row, int column) {
    return row * 9 + column + 1;
}

std::string caption_of(const board::VAL& val) {
    return std::string(trim_trailing_blanks(board::field_text(val.CAPTION)));
}

// The box sits one unit inside the cell's corner. With mark_givens, a given cell is drawn at
// weight 900, any other value at 100, and a conflicting cell also gets kConflictColour. Without
// mark_givens, every value uses weight 400.
void add_value(runtime::ReportPage& page, const PuzzlePrint& print, int row, int column) {
    const int cell = cell_of(row, column);
    runtime::ReportText box = symbol_box(kPuzzleCell * column + 1, kPuzzleCell * row + 1, kValueBox,
                                         print.symbols.of(board::digit_of(print.val, cell)),
                                         print.symbols.face, kValuePoints);
    const std::int32_t flags = print.puzzle.FLAGS[cell];
    if (print.mark_givens) {
        box.weight = (flags & board::kGiven) != 0 ? kGivenWeight : kPlayedWeight;
        if ((flags & board::kConflict) != 0) box.colour = kConflictColour;
    } else {
        box.weight = kPlainWeight;
    }
    page.texts.push_back(std::move(box));
}

void add_candidates(runtime::ReportPage& page, const PuzzlePrint& print, int row, int column) {
    const int cell = cell_of(row, column);
    // A candidate is printed only when its bit, 1 << (digit - 1), is set in both ORGTIP and
    // CURTIP. Digits fill a 3 by 3 grid of small boxes: digit 5 has k = 4, so it sits at column
    // offset 4 and row offset 4 + 2 = 6 from the cell corner.
    const std::int32_t shown = print.puzzle.ORGTIP[cell] & print.puzzle.CURTIP[cell];
    for (int digit = 1; digit <= 9; ++digit) {
        if ((shown & (1 << (digit - 1))) == 0) continue;
        const int k = digit - 1;
        page.texts.push_back(symbol_box(kPuzzleCell * column + kCandidateStep * (k % 3),
                                        kPuzzleCell * row + kCandidateStep * (k / 3) + 2,
                                        kCandidateBox, print.symbols.of(digit), print.symbols.face,
                                        kCandidatePoints));
    }
}

runtime::ReportPage puzzle_page(const PuzzlePrint& print, const std::string& date_line) {
    runtime::ReportPage page;
    add_grid_lines(page, 0, 0, kPuzzleCell, grid_line_widths(print.line_thickness));
    // Candidates are drawn only for empty cells, and only when SHOWTIP is nonzero. A cell with a
    // value never shows candidates.
    const bool candidates = print.puzzle.SHOWTIP != 0;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            if (board::digit_of(print.val, cell_of(row, column)) != 0)
                add_value(page, print, row, column);
            else if (candidates)
                add_candidates(page, print, row, column);
        }
    page.texts.push_back(label_box(1, 130, 120, 12, caption_of(print.val), 18));
    page.texts.push_back(label_box(1, 138, 120, 10, date_line, 10));
    return page;
}

runtime::ReportPage solution_page(const PuzzlePrint& print, const std::string& date_line) {
    runtime::ReportPage page;
    add_grid_lines(page, kSolutionLeft, 0, kSolutionCell, {1, 0});
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            // The solution comes from ORG. Values outside 1 to 9 are skipped, so any such cell of
            // ORG stays blank on the page.
            const int value = print.puzzle.ORG[cell_of(row, column)];
            if (value < 1 || value > 9) continue;
            page.texts.push_back(symbol_box(
                kSolutionCell * column + kSolutionLeft + 1, kSolutionCell * row + 1, kSolutionBox,
                print.symbols.of(value), print.symbols.face, kSolutionPoints));
        }
    page.texts.push_back(label_box(kSolutionLeft + 1, 76, 60, 6, caption_of(print.val), 14));
    page.texts.push_back(label_box(kSolutionLeft + 1, 82, 60, 6, date_line, 10));
    return page;
}

}  // namespace

runtime::Report puzzle_report(const PuzzlePrint& print, const ReportHeading& heading) {
    runtime::Report report = empty_report(heading, kPuzzleBandWidth, kPuzzleBandHeight);
    report.pages.push_back(puzzle_page(print, heading.date_line));
    // The solution page is added only with with_solution, giving a report of one or two pages.
    if (print.with_solution) report.pages.push_back(solution_page(print, heading.date_line));
    report.pages_across = static_cast<int>(report.pages.size());
    return report;
}

}  // namespace dialogs
