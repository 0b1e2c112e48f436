// The actions an administrator attaches to solving a puzzle: files opened (or
// programs run) after some minutes of solving time, after some cells filled
// beyond the givens, and when the puzzle is completed. The list is kept sorted
// by the next trigger; firing an action moves it on or removes it and cancels
// the actions it links to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class PlayActionKind { Cell = 1, Timer = 2, Completion = 3 };

// How a section names an action: "timer_"n or "cell_"n.
struct PlayActionKey {
    PlayActionKind kind = PlayActionKind::Cell;
    int number = 0;
    bool operator==(const PlayActionKey&) const = default;
};

inline constexpr std::size_t kMaxPlayActionLinks = 64;
inline constexpr std::int64_t kCentisecondsPerMinute = 6000;

struct PlayAction {
    PlayActionKind kind = PlayActionKind::Completion;
    int number = 0;
    std::int64_t step = 0;             // timer: hundredths of a second; cell: cells
    std::int32_t repeats = 1;          // times it still fires; 0 or less: without limit
    std::int64_t next_trigger = 0;     // timer: elapsed time; cell: filled cells
    std::vector<PlayActionKey> links;  // cancelled when this action fires
    std::string file;                  // full path
    std::string open_with;             // a program, or empty: the desktop's choice
    int wait = 0;                      // 0, 1 or 2
};

// Where the puzzle stands, as triggers count it.
struct PuzzleProgress {
    int givens = 0;
    int filled = 0;
    std::int64_t elapsed = 0;  // hundredths of a second
};

class PlayActions {
  public:
    // Takes the actions of a puzzle, re-based on `progress`.
    void assign(std::vector<PlayAction> actions, const PuzzleProgress& progress);
    // Cell actions count from the givens; what `progress` has already passed
    // is used up without firing.
    void rebase(const PuzzleProgress& progress);
    void clear() { actions_.clear(); }

    bool empty() const { return actions_.empty(); }
    const std::vector<PlayAction>& actions() const { return actions_; }
    std::optional<PlayAction> completion() const;

    // The first timer action, when `elapsed` has reached it, as it fires; the
    // list moves it on (or removes it) and cancels its links.
    std::optional<PlayAction> take_due_timer(std::int64_t elapsed);
    // The same for the first cell action and the number of filled cells.
    std::optional<PlayAction> take_due_cell(int filled);

  private:
    std::optional<PlayAction> take_due(PlayActionKind kind, std::int64_t value);
    void cancel(const std::vector<PlayActionKey>& links);
    void sort();

    std::vector<PlayAction> actions_;
};

}  // namespace app
