// The print-queue report: six puzzles to a page in three rows of two small
// grids with their labels and a footer, and with solutions a page of their
// second grids after each.
#pragma once

#include <deque>

#include "dialogs/print_queue.h"
#include "dialogs/report_grid.h"
#include "runtime/report.h"

namespace dialogs {

inline constexpr double kQueueCell = 8;
inline constexpr double kQueueSpacing = 80;
inline constexpr double kQueueBandWidth = 152;
inline constexpr double kQueueBandHeight = 246;

// The footer of page `page` (from 1): the date line, numbered when the
// queue fills more than one page.
std::string queue_footer(int entries, int page, const std::string& date_line);

// No pages for an empty queue.
runtime::Report queue_report(const std::deque<QueueEntry>& entries, const PrintSymbols& symbols,
                             bool with_solutions, const ReportHeading& heading);

}  // namespace dialogs
