// The completion check after every change of a cell: once all 81 cells are
// filled it asks, once, whether the grid is solved. Asking again waits until
// a cell changes or the grid is no longer full.
#pragma once

namespace app {

enum class CompletionAction {
    None,
    CheckQuietly,             // edit mode: the silent check without a message
    CheckAndCongratulate,     // play mode: the silent check with the completed message
    CheckThenPlayListAction,  // play mode with a play-list completion action
};

struct CompletionState {
    int filled = 0;
    // The current cell's value differs from the state before this change.
    bool cell_changed = false;
    bool edit_mode = false;
    bool batch = false;
    bool play_list_action = false;
};

class CompletionCheck {
  public:
    // Decides what the change calls for and marks the completion reported
    // when it acts.
    CompletionAction after_change(const CompletionState& state);
    // A generation start: the new puzzle is not the user's completion.
    void mark_reported() { reported_ = true; }
    bool reported() const { return reported_; }

  private:
    bool reported_ = false;
};

}  // namespace app
