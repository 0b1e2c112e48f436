/*
 * Builds the print-queue report. queue_report splits the entries into pages of kEntriesPerPage and
 * gives each page a footer from queue_footer. grid_sheet_page then lays out that page's entries as
 * small grids with their symbols and labels, with the footer under the last row. When solutions
 * are wanted, a page of the same entries' second grids follows each puzzle page and carries the
 * same footer.
 */
#include "dialogs/queue_report.h"

#include <algorithm>

namespace dialogs {

runtime::ReportPage grid_sheet_page(const std::deque<QueueEntry>& entries, std::size_t first,
                                    const GridSheetLayout& layout, const PrintSymbols& symbols,
                                    bool second_grids, const std::string& footer) {
    runtime::ReportPage page;
    // The last page may hold fewer than per_page entries, so the end is clamped to the queue's
    // size.
    const std::size_t end =
        std::min(entries.size(), first + static_cast<std::size_t>(layout.per_page));
    const double grid = layout.cell * 9;
    const double inset = (layout.cell - layout.symbol_box) / 2;
    double last_row_top = 0;
    for (std::size_t index = first; index < end; ++index) {
        const QueueEntry& entry = entries[index];
        // Position on the page, filled row by row; with across 2 and steps of 80, place 3 gives x
        // = 80 * (3 % 2) = 80 and y = 80 * (3 / 2) = 80, the right grid of the second row.
        const int place = static_cast<int>(index - first);
        const double x = layout.across_step * (place % layout.across);
        const double y = layout.down_step * (place / layout.across);
        // Keeps the top of the last grid placed so the footer goes under the last filled row, not
        // under a full page.
        last_row_top = y;
        add_grid_lines(page, x, y, layout.cell, {1, 0});
        for (int cell = 1; cell <= board::kCells; ++cell) {
            // Second grids are read from entry.second by the same cell numbers 1 to 81.
            const int value =
                second_grids ? entry.second[cell] : board::digit_of(entry.values, cell);
            // Empty cells and values outside 1-9 get no text box.
            if (value < 1 || value > 9) continue;
            // Cells count from 1, so cell 10 is row 1, column 0.
            const int row = (cell - 1) / 9;
            const int column = (cell - 1) % 9;
            page.texts.push_back(symbol_box(x + layout.cell * column + inset,
                                            y + layout.cell * row + inset, layout.symbol_box,
                                            symbols.of(value), symbols.face, layout.symbol_points));
            page.texts.back().weight = layout.symbol_weight;
        }
        // The label starts right under the grid, at y + 9 cells.
        page.texts.push_back(label_box(x + 1, y + grid, layout.across_step - 20,
                                       layout.label_height, entry.label, layout.label_points));
    }
    // One down_step below the last row's top, the same place the next row would have started.
    page.texts.push_back(label_box(2, last_row_top + layout.down_step, kFooterWidth, kFooterHeight,
                                   footer, kFooterPoints));
    return page;
}

std::string queue_footer(int entries, int page, const std::string& date_line) {
    // A queue that fits on one page gets the bare date line, with no page number.
    if (entries <= kEntriesPerPage) return date_line;
    return "< " + std::to_string(page) + " >   " + date_line;
}

runtime::Report queue_report(const std::deque<QueueEntry>& entries, const PrintSymbols& symbols,
                             bool with_solutions, const ReportHeading& heading) {
    runtime::Report report = empty_report(heading, kQueueBandWidth, kQueueBandHeight);
    const int count = static_cast<int>(entries.size());
    // Rounds up, so a partly filled last page still gets a page; an empty queue gives no pages,
    // only the empty report with its heading.
    const int pages = (count + kEntriesPerPage - 1) / kEntriesPerPage;
    for (int page = 0; page < pages; ++page) {
        const std::string footer = queue_footer(count, page + 1, heading.date_line);
        const auto first = static_cast<std::size_t>(page * kEntriesPerPage);
        report.pages.push_back(
            grid_sheet_page(entries, first, kQueueLayout, symbols, false, footer));
        if (with_solutions)
            report.pages.push_back(
                grid_sheet_page(entries, first, kQueueLayout, symbols, true, footer));
    }
    return report;
}

}  // namespace dialogs
