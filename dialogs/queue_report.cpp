#include "dialogs/queue_report.h"

#include <algorithm>

namespace dialogs {

namespace {

constexpr int kSymbolPoints = 14;
constexpr int kLabelPoints = 14;
constexpr int kFooterPoints = 8;
constexpr double kSymbolBox = 6;

// Page `first` onwards: up to six entries, their values or their second grids.
runtime::ReportPage queue_page(const std::deque<QueueEntry>& entries, std::size_t first,
                               const PrintSymbols& symbols, bool second_grids,
                               const std::string& footer) {
    runtime::ReportPage page;
    const std::size_t end = std::min(entries.size(), first + kEntriesPerPage);
    double last_row_top = 0;
    for (std::size_t index = first; index < end; ++index) {
        const QueueEntry& entry = entries[index];
        const int place = static_cast<int>(index - first);
        const double x = kQueueSpacing * (place % 2);
        const double y = kQueueSpacing * (place / 2);
        last_row_top = y;
        add_grid_lines(page, x, y, kQueueCell, {1, 0});
        for (int cell = 1; cell <= board::kCells; ++cell) {
            const int value =
                second_grids ? entry.second[cell] : board::digit_of(entry.values, cell);
            if (value < 1 || value > 9) continue;
            const int row = (cell - 1) / 9;
            const int column = (cell - 1) % 9;
            page.texts.push_back(symbol_box(x + kQueueCell * column + 1, y + kQueueCell * row + 1,
                                            kSymbolBox, symbols.of(value), symbols.face,
                                            kSymbolPoints));
        }
        page.texts.push_back(label_box(x + 1, y + 72, 60, 6, entry.label, kLabelPoints));
    }
    page.texts.push_back(label_box(2, last_row_top + 80, 130, 6, footer, kFooterPoints));
    return page;
}

}  // namespace

std::string queue_footer(int entries, int page, const std::string& date_line) {
    if (entries <= kEntriesPerPage) return date_line;
    return "< " + std::to_string(page) + " >   " + date_line;
}

runtime::Report queue_report(const std::deque<QueueEntry>& entries, const PrintSymbols& symbols,
                             bool with_solutions, const ReportHeading& heading) {
    runtime::Report report = empty_report(heading, kQueueBandWidth, kQueueBandHeight);
    const int count = static_cast<int>(entries.size());
    const int pages = (count + kEntriesPerPage - 1) / kEntriesPerPage;
    for (int page = 0; page < pages; ++page) {
        const std::string footer = queue_footer(count, page + 1, heading.date_line);
        const auto first = static_cast<std::size_t>(page * kEntriesPerPage);
        report.pages.push_back(queue_page(entries, first, symbols, false, footer));
        if (with_solutions)
            report.pages.push_back(queue_page(entries, first, symbols, true, footer));
    }
    return report;
}

}  // namespace dialogs
