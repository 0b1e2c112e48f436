// The print queue: puzzles collected for printing six to a page. It lives
// for the whole run and is never saved.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "board/puzzle_blocks.h"

namespace dialogs {

struct QueueEntry {
    board::VAL values;                    // the puzzle's values record when added
    board::PerCell<std::uint8_t> second;  // the board's ORG grid when added
    std::string label;                    // Windows-1252, at most kLabelLength bytes
};

inline constexpr std::size_t kLabelLength = 100;
inline constexpr int kEntriesPerPage = 6;

// The label for a window caption: with a "[", the text between the last "["
// and the next "]" (to the end when there is none), trailing blanks removed;
// otherwise the whole caption.
std::string queue_label(std::string_view caption);

class PrintQueue {
  public:
    // Adds a copy of the puzzle, dropping the oldest entries beyond
    // 6 * `max_print_pages` (MaxPrintPages, 1-100; anything else counts as 1).
    // Returns the number of entries.
    int PrintQueueAdd(const board::VAL& values, const board::PerCell<std::uint8_t>& second,
                      std::string_view label, int max_print_pages);
    int PrintQueueCount() const { return static_cast<int>(entries_.size()); }
    int PrintQueueClear();

    const std::deque<QueueEntry>& entries() const { return entries_; }

  private:
    std::deque<QueueEntry> entries_;
};

}  // namespace dialogs
