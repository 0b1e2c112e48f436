// A puzzle book: a batch of puzzles six to a page in the print queue's
// layout, easiest first and numbered, then their solutions at the back in
// smaller grids, numbered to match.
#pragma once

#include <string>
#include <vector>

#include "dialogs/queue_report.h"
#include "runtime/report.h"

namespace dialogs {

struct BookPuzzle {
    board::VAL values;                      // the givens
    board::PerCell<std::uint8_t> solution;  // the solution grid
    int level = 0;                          // orders the book: lower first
    std::string caption;                    // Windows-1252: level name and the like
};

// The queue's layout, the givens bold.
inline constexpr GridSheetLayout kBookPuzzleLayout{
    kQueueCell, kQueueSpacing, kQueueSpacing, 2, kEntriesPerPage, 6, 14, 6, 14, 700};
inline constexpr GridSheetLayout kBookSolutionLayout{4, 50, 46, 3, 15, 3, 7, 4, 8};

// The label of puzzle `number` (from 1): "12. Easy".
std::string book_label(int number, const std::string& caption);

// No pages for no puzzles. Puzzles of the same level keep their order.
runtime::Report book_report(std::vector<BookPuzzle> puzzles, const PrintSymbols& symbols,
                            const ReportHeading& heading);

}  // namespace dialogs
