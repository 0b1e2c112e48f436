// The board as the main window uses it: after every refresh (the change of a
// cell) the window's completion check runs, told whether the current cell was
// changed by it. The refresh's own undo snapshot would hide that change, so
// it is read before.
#pragma once

#include <functional>
#include <utility>

#include "board/board.h"

namespace app::window {

class WindowBoard : public board::Board {
  public:
    using AfterRefresh = std::function<void(bool cell_changed)>;

    WindowBoard(board::BoardView& view, board::PuzzleBlocks blocks,
                const board::BoardSwitches& switches, AfterRefresh after_refresh)
        : Board(view, blocks, switches), after_refresh_(std::move(after_refresh)) {}

    void Refresh(bool clear_hints) override {
        const bool changed = CellChangedSinceSnapshot();
        Board::Refresh(clear_hints);
        after_refresh_(changed);
    }

  private:
    AfterRefresh after_refresh_;
};

}  // namespace app::window
