// The print-queue report: six puzzles to a page in three rows of two small
// grids with their labels and a footer, and with solutions a page of their
// second grids after each.
#pragma once

#include <deque>

#include "dialogs/print_queue.h"
#include "dialogs/report_grid.h"
#include "runtime/report.h"

namespace dialogs {

// Small grids in rows across a page, each with its label under it, and a
// footer under the last row.
struct GridSheetLayout {
    double cell = 0;         // millimetres
    double across_step = 0;  // from one grid's left edge to the next
    double down_step = 0;    // from one row's top to the next
    int across = 1;          // grids in a row
    int per_page = 1;
    double symbol_box = 0;  // centred in its cell
    int symbol_points = 0;
    double label_height = 0;
    int label_points = 0;
    int symbol_weight = 400;
};

inline constexpr double kFooterWidth = 130;
inline constexpr double kFooterHeight = 6;
inline constexpr int kFooterPoints = 8;

inline constexpr double kQueueCell = 8;
inline constexpr double kQueueSpacing = 80;
inline constexpr GridSheetLayout kQueueLayout{
    kQueueCell, kQueueSpacing, kQueueSpacing, 2, kEntriesPerPage, 6, 14, 6, 14};
inline constexpr double kQueueBandWidth = 152;
inline constexpr double kQueueBandHeight = 246;

// The footer of page `page` (from 1): the date line, numbered when the
// queue fills more than one page.
std::string queue_footer(int entries, int page, const std::string& date_line);

// Page of the entries from `first` on: up to `layout.per_page` grids of
// their values, or of their second grids.
runtime::ReportPage grid_sheet_page(const std::deque<QueueEntry>& entries, std::size_t first,
                                    const GridSheetLayout& layout, const PrintSymbols& symbols,
                                    bool second_grids, const std::string& footer);

// No pages for an empty queue.
runtime::Report queue_report(const std::deque<QueueEntry>& entries, const PrintSymbols& symbols,
                             bool with_solutions, const ReportHeading& heading);

}  // namespace dialogs
