// The undo history: whole-board records and the position of the current
// state among them (1-based; 0 while the list is empty).
#pragma once

#include <cstdint>
#include <vector>

#include "board/puzzle_blocks.h"

namespace board {

struct UndoRecord {
    enum Type : std::int32_t { kFull = 0, kGivensOnly = -1 };

    std::int32_t CURSEL = 0;
    PerCell<std::uint8_t> V;
    std::int32_t FLFLAGS = 0;
    CString32 CAPTION{};
    CString32 FONTFACE{};
    std::int32_t CHARSET = 0;
    KeySequence KEYSEQUENCE{};
    board::PUZZLE PUZZLE{};
    std::int32_t UNDOTYPE = kFull;
    std::int32_t LASTCOLOR = 0;
    std::int32_t LASTCOLORVALUE = 0;
};

class UndoList {
  public:
    int size() const { return static_cast<int>(records_.size()); }
    int position() const { return position_; }
    bool empty() const { return records_.empty(); }
    bool can_undo() const { return position_ >= 2; }
    bool can_redo() const { return position_ < size(); }

    // Only while the list is not empty.
    UndoRecord& current() { return records_[position_ - 1]; }
    const UndoRecord& current() const { return records_[position_ - 1]; }
    const UndoRecord& at(int position) const { return records_[position - 1]; }

    void clear();
    // Records a change: drops the redo tail, then either replaces the current
    // record (merge) or trims the oldest records when the list has reached
    // max_records and appends. The current state is never trimmed away.
    void commit(const UndoRecord& record, bool merge, int max_records);
    // Moves by step when a record lies there; false (and no move) otherwise.
    bool move(int step);

  private:
    std::vector<UndoRecord> records_;
    int position_ = 0;
};

}  // namespace board
