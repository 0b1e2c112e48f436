#include "board/undo_list.h"

#include <algorithm>

namespace board {

void UndoList::clear() {
    records_.clear();
    position_ = 0;
}

void UndoList::commit(const UndoRecord& record, bool merge, int max_records) {
    records_.resize(static_cast<std::size_t>(position_));
    if (merge && !records_.empty()) {
        records_.back() = record;
        return;
    }
    if (size() >= max_records) {
        // A full list loses its oldest records down to max - 6, so the append
        // leaves max - 5. The redo tail is gone, so only records before the
        // current state are lost; the state itself is the appended record.
        const int keep = std::max(max_records - 6, 0);
        records_.erase(records_.begin(), records_.end() - std::min(keep, size()));
    }
    records_.push_back(record);
    position_ = size();
}

bool UndoList::move(int step) {
    const int target = position_ + step;
    if (step == 0 || target < 1 || target > size()) return false;
    position_ = target;
    return true;
}

}  // namespace board
