/*
 * Builds queue labels from window captions and keeps the queue as a deque trimmed from the front,
 * so that adding to a full queue drops the oldest entries.
 */
#include "dialogs/print_queue.h"

#include "dialogs/text_utilities.h"

namespace dialogs {

namespace {

constexpr int kMostPages = 100;

}  // namespace

std::string queue_label(std::string_view caption) {
    // For example, "Board [ Easy 3 ]  " gives " Easy 3": the text after the last "[" up to "]",
    // with only its trailing blanks removed.
    const std::size_t open = caption.rfind('[');
    if (open != std::string_view::npos) {
        caption.remove_prefix(open + 1);
        caption = trim_trailing_blanks(caption.substr(0, caption.find(']')));
    }
    return std::string(caption.substr(0, kLabelLength));
}

int PrintQueue::PrintQueueAdd(const board::VAL& values, const board::PerCell<std::uint8_t>& second,
                              std::string_view label, int max_print_pages) {
    // For example, with MaxPrintPages 2 the capacity is 12. Adding to a queue of 12 first drops
    // the oldest, leaving 11, and then the new entry makes 12 again.
    if (max_print_pages < 1 || max_print_pages > kMostPages) max_print_pages = 1;
    const auto capacity = static_cast<std::size_t>(kEntriesPerPage * max_print_pages);
    while (entries_.size() >= capacity) entries_.pop_front();
    entries_.push_back({values, second, std::string(label.substr(0, kLabelLength))});
    return PrintQueueCount();
}

int PrintQueue::PrintQueueClear() {
    entries_.clear();
    return 0;
}

}  // namespace dialogs
