/*
 * Builds the puzzle book report. The puzzles are sorted by level, numbered and laid out on grid
 * sheet pages. The solutions follow on pages whose footer numbers continue after the puzzle pages.
 */
#include "dialogs/book_report.h"

#include <algorithm>
#include <deque>

namespace dialogs {

namespace {

int pages_for(int entries, int per_page) {
    // Rounded-up division: 13 entries at 6 a page give 3 pages, and 0 entries give none.
    return (entries + per_page - 1) / per_page;
}

// Pages of every entry in `layout`, footers numbered on from `first_page`.
void add_sheets(runtime::Report& report, const std::deque<QueueEntry>& entries,
                const GridSheetLayout& layout, const PrintSymbols& symbols, bool second_grids,
                int first_page, const std::string& date_line) {
    const int count = static_cast<int>(entries.size());
    for (int page = 0; page < pages_for(count, layout.per_page); ++page) {
        // Each page starts at entry page * per_page; its footer is the page number in angle
        // brackets, then the date line.
        const std::string footer = "< " + std::to_string(first_page + page) + " >   " + date_line;
        report.pages.push_back(grid_sheet_page(entries,
                                               static_cast<std::size_t>(page * layout.per_page),
                                               layout, symbols, second_grids, footer));
    }
}

}  // namespace

std::string book_label(int number, const std::string& caption) {
    std::string label = std::to_string(number) + ". " + caption;
    return label.substr(0, kLabelLength);
}

runtime::Report book_report(std::vector<BookPuzzle> puzzles, const PrintSymbols& symbols,
                            const ReportHeading& heading) {
    std::stable_sort(puzzles.begin(), puzzles.end(),
                     [](const BookPuzzle& a, const BookPuzzle& b) { return a.level < b.level; });
    std::deque<QueueEntry> grids;
    std::deque<QueueEntry> solutions;
    for (std::size_t index = 0; index < puzzles.size(); ++index) {
        const BookPuzzle& puzzle = puzzles[index];
        // Numbers follow the sorted order, so puzzle 1 has the lowest level and each solution
        // label matches its puzzle's number.
        const int number = static_cast<int>(index) + 1;
        grids.push_back({puzzle.values, puzzle.solution, book_label(number, puzzle.caption)});
        solutions.push_back({puzzle.values, puzzle.solution, std::to_string(number) + "."});
    }
    runtime::Report report = empty_report(heading, kQueueBandWidth, kQueueBandHeight);
    add_sheets(report, grids, kBookPuzzleLayout, symbols, false, 1, heading.date_line);
    add_sheets(report, solutions, kBookSolutionLayout, symbols, true,
               static_cast<int>(report.pages.size()) + 1, heading.date_line);
    return report;
}

}  // namespace dialogs
