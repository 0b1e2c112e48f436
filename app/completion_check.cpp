/*
 * Keeps one flag so that a full grid is checked only once, until a cell changes or the grid stops
 * being full.
 */
#include "app/completion_check.h"

#include "board/puzzle_blocks.h"

namespace app {

CompletionAction CompletionCheck::after_change(const CompletionState& state) {
    // Clearing the flag first lets a change on an already full grid ask again within the same
    // call.
    if (state.cell_changed || state.filled < board::kCells) reported_ = false;
    if (state.filled != board::kCells || reported_) return CompletionAction::None;
    reported_ = true;
    if (state.edit_mode) return CompletionAction::CheckQuietly;
    if (!state.batch && state.play_list_action) return CompletionAction::CheckThenPlayListAction;
    return CompletionAction::CheckAndCongratulate;
}

}  // namespace app
