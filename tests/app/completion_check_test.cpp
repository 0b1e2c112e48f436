// The completion check: once per full grid, again after a cell changed.
#include "app/completion_check.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Builds a state whose filled count is 81, the full-grid value these tests use; `changed` says
// whether the latest edit altered a cell, and every other field keeps its default.
CompletionState full(bool changed = false) {
    CompletionState state;
    state.filled = 81;
    state.cell_changed = changed;
    return state;
}

TEST(CompletionCheck, AFullGridIsCheckedOnceUntilACellChanges) {
    CompletionCheck check;
    // The first full grid that comes with a changed cell is checked; the next two calls carry no
    // change and do nothing, and a fresh change checks again.
    EXPECT_EQ(check.after_change(full(true)), CompletionAction::CheckAndCongratulate);
    EXPECT_EQ(check.after_change(full()), CompletionAction::None);  // Solve on the full board
    EXPECT_EQ(check.after_change(full()), CompletionAction::None);
    EXPECT_EQ(check.after_change(full(true)), CompletionAction::CheckAndCongratulate);

    // Emptying a cell clears it too; filling it again checks again.
    CompletionState partial = full();
    // With 80 filled the grid is not full, so the call returns None and also clears the reported
    // flag, which is why the next full grid is checked again.
    partial.filled = 80;
    EXPECT_EQ(check.after_change(partial), CompletionAction::None);
    EXPECT_FALSE(check.reported());
    EXPECT_EQ(check.after_change(full()), CompletionAction::CheckAndCongratulate);
}

TEST(CompletionCheck, TheModeAndThePlayListChooseTheCheck) {
    struct Case {
        bool edit_mode, batch, play_list_action;
        CompletionAction action;
    };
    // Edit mode gives a quiet check even with a play list action; outside it a play list action
    // adds its step only when not in batch, and batch or no play list action both congratulate.
    for (const Case& c : {Case{true, false, true, CompletionAction::CheckQuietly},
                          Case{false, false, false, CompletionAction::CheckAndCongratulate},
                          Case{false, false, true, CompletionAction::CheckThenPlayListAction},
                          Case{false, true, true, CompletionAction::CheckAndCongratulate}}) {
        // A fresh check per case, so no earlier report suppresses it; full() leaves cell_changed
        // false, yet a new check still reports the first full grid it sees.
        CompletionCheck check;
        CompletionState state = full();
        state.edit_mode = c.edit_mode;
        state.batch = c.batch;
        state.play_list_action = c.play_list_action;
        EXPECT_EQ(check.after_change(state), c.action);
    }
}

TEST(CompletionCheck, AGenerationStartCountsAsReported) {
    CompletionCheck check;
    // Marking as reported before any call makes the very first full grid count as already handled.
    check.mark_reported();
    EXPECT_EQ(check.after_change(full()), CompletionAction::None);
}

}  // namespace
}  // namespace app
