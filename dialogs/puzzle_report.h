// The single-puzzle report: the board's puzzle in a large grid with its
// candidates, caption and date, and on request a second page with the
// solution in a small grid.
#pragma once

#include "board/puzzle_blocks.h"
#include "dialogs/report_grid.h"
#include "runtime/report.h"

namespace dialogs {

struct PuzzlePrint {
    const board::VAL& val;
    const board::PUZZLE& puzzle;
    PrintSymbols symbols;
    bool mark_givens = false;  // MarkOrig: givens heavy, the rest light, conflicts red
    int line_thickness = 1;    // LineThickness
    bool with_solution = false;
};

// Sizes of the report in millimetres.
inline constexpr double kPuzzleCell = 14;
inline constexpr double kSolutionCell = 8;
inline constexpr double kSolutionLeft = 30;
inline constexpr double kPuzzleBandWidth = 126;
inline constexpr double kPuzzleBandHeight = 148;

// The conflict colour (red + 256 * green + 65536 * blue).
inline constexpr std::int32_t kConflictColour = 0x0000FF;

runtime::Report puzzle_report(const PuzzlePrint& print, const ReportHeading& heading);

}  // namespace dialogs
