// Undo and redo restore values, candidates, colours and symbols together.
// The test keeps its own history of whole states, taken by the rules a user
// sees (a change of values, candidates, symbols or mode is a step; givens
// changes in a row are one step; colours travel with the next step), and
// checks every undo and redo of long random sessions against it.
#include <algorithm>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "tests/board/board_fixture.h"

namespace {

using board_test::BoardFixture;

// One entry of the test's history: the values, the symbols and the whole puzzle block, plus
// whether it differs from its predecessor only in flags.
struct State {
    board::PerCell<std::uint8_t> values;
    board::KeySequence symbols{};
    board::PUZZLE puzzle{};
    bool givens_only = false;
};

// Compares the whole block byte for byte, so colours and every other field count.
bool same_puzzle(const board::PUZZLE& a, const board::PUZZLE& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class UndoProperty : public BoardFixture {
  protected:
    // A fresh state is never givens-only; record sets that.
    State state() const { return {val.V, val.KEYSEQUENCE, puzzle, false}; }

    // What the history does after a user operation ended with a snapshot.
    void record() {
        State now = state();
        State& last = history[position];
        auto same_cells = [](const auto& a, const auto& b) {
            return std::equal(a.begin(), a.begin() + board::kCells, b.begin());
        };
        const bool same_symbols =
            std::equal(now.symbols.begin(), now.symbols.begin() + 9, last.symbols.begin());
        // Mode, values, candidates and symbols all match: if the flags match too, only colours
        // changed and no step is added, so the colours ride with the next step; otherwise the
        // change is givens-only.
        if (now.puzzle.MODUS == last.puzzle.MODUS && same_cells(now.values, last.values) &&
            same_cells(now.puzzle.CURTIP, last.puzzle.CURTIP) && same_symbols) {
            if (same_cells(now.puzzle.FLAGS, last.puzzle.FLAGS)) return;
            now.givens_only = true;
        }
        // Redo entries beyond the current position are dropped before anything is added.
        history.resize(position + 1);
        // Consecutive givens-only changes merge: the last entry is replaced, so size and position
        // stay.
        if (now.givens_only && last.givens_only) {
            history.back() = now;
            return;
        }
        // At max_undo entries the oldest are dropped to leave max_undo - 6; with 30 that keeps 24,
        // and the push makes 25.
        if (static_cast<int>(history.size()) >= max_undo)
            history.erase(history.begin(), history.end() - (max_undo - 6));
        history.push_back(now);
        position = history.size() - 1;
    }

    void undo_redo(int step) {
        const auto target = static_cast<std::ptrdiff_t>(position) + step;
        // An impossible step must return 0 and leave values and puzzle unchanged.
        const bool possible = target >= 0 && target < static_cast<std::ptrdiff_t>(history.size());
        const State before = state();
        ASSERT_EQ(board.UndoRedo(step), possible ? step : 0);
        if (!possible) {
            ASSERT_EQ(val.V, before.values);
            ASSERT_TRUE(same_puzzle(puzzle, before.puzzle));
            return;
        }
        // Leaving the newest entry stores the live puzzle in it, since colours changed after the
        // last step belong to it and redo must bring them back.
        if (position + 1 == history.size()) history.back().puzzle = before.puzzle;
        position = static_cast<std::size_t>(target);
        const State& expected = history[position];
        ASSERT_EQ(val.V, expected.values);
        ASSERT_EQ(val.KEYSEQUENCE, expected.symbols);
        ASSERT_EQ(puzzle.CURTIP, expected.puzzle.CURTIP);
        ASSERT_EQ(puzzle.COLOR, expected.puzzle.COLOR);
        ASSERT_EQ(puzzle.FLAGS, expected.puzzle.FLAGS);
        ASSERT_TRUE(same_puzzle(puzzle, expected.puzzle));
        // Shown fills must follow the restored colours, and undo and redo are enabled exactly when
        // an earlier or later entry exists.
        for (int k = 1; k <= board::kCells; ++k) ASSERT_EQ(board.shown_fill(k), puzzle.COLOR[k]);
        ASSERT_EQ(view.undo_enabled, position >= 1);
        ASSERT_EQ(view.redo_enabled, position + 1 < history.size());
    }

    void user_operation(std::mt19937& random) {
        auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        static constexpr std::int32_t kColours[] = {255, 65280, 16776960, 16777215, 0, 12632256};
        const int cell = pick(1, board::kCells);
        switch (pick(0, 10)) {
            case 0:
            case 1:
                type_digit(cell, pick(0, 9));
                break;
            case 2:
                board.HandleWheel(cell, pick(0, 1) == 0 ? -1 : 1);
                break;
            case 3:
                board.FocusCell(cell, true);
                board.CandidateCommand(board::selector::kCurrent, pick(1, 9), pick(0, 1) * 96);
                break;
            case 4:
                board.CandidateCommand(cell, pick(0, 9), pick(0, 1) * 5);
                break;
            case 5: {
                static constexpr int kSelectors[] = {0, 1, 5, 9, 90, 92, 93, 94, 95, 96, 97};
                board.FocusCell(cell, true);
                board.ColourMark(kSelectors[pick(0, 10)], kColours[pick(0, 5)]);
                break;
            }
            case 6:
                board.ColourPairs(kColours[pick(0, 3)], 0);
                break;
            case 7: {
                std::string symbols = "ABCDEFGHIJKL";
                std::shuffle(symbols.begin(), symbols.end(), random);
                ASSERT_EQ(board.SetSymbols(symbols.substr(0, 9)), 0);
                break;
            }
            case 8:
                board.FocusCell(cell, true);
                board.MarkGivens(board::selector::kCurrent, 4);
                break;
            case 9:
                board.SetLetterMode(!board.IsLetterMode());
                break;
            default:
                board.ResetCandidates(pick(0, 1) == 1);
                break;
        }
        // Every operation ends with a snapshot, and record then applies the same rules to the
        // model history.
        board.Snapshot();
        record();
    }

    void run_session(unsigned seed, int operations) {
        std::mt19937 random(seed);
        load();
        // Both histories restart from one state under the same limit.
        board.SetMaxUndo(max_undo);
        board.ResetUndo();
        history = {state()};
        position = 0;
        for (int i = 0; i < operations; ++i) {
            // About 20% undos, 10% redos and 70% user operations.
            const int choice = std::uniform_int_distribution<int>(0, 9)(random);
            if (choice < 2)
                undo_redo(-1);
            else if (choice < 3)
                undo_redo(1);
            else
                user_operation(random);
            // A fatal assertion inside a helper only returns from it, so the seed and operation
            // index are reported here and the session stops.
            if (HasFatalFailure()) {
                ADD_FAILURE() << "seed " << seed << " operation " << i;
                return;
            }
            ASSERT_EQ(board.undo_list().size(), static_cast<int>(history.size()));
            // The board counts positions from 1, the model from 0.
            ASSERT_EQ(board.undo_list().position(), static_cast<int>(position) + 1);
        }
    }

    int max_undo = 30;  // small, so that sessions trim the history often
    std::vector<State> history;
    std::size_t position = 0;
};

TEST_F(UndoProperty, RandomSessionsUndoAndRedoWholeStates) {
    for (const unsigned seed : {1u, 2u, 3u, 17u, 2024u}) {
        run_session(seed, 3000);
        if (HasFatalFailure()) return;
    }
}

// With a limit of 1000, 300 operations never trim, so undoing to the first entry and redoing to
// the last walks the whole history and must end at the same state.
TEST_F(UndoProperty, UndoingEverythingThenRedoingEverythingEndsWhereItStarted) {
    std::mt19937 random(99);
    load();
    max_undo = 1000;
    board.SetMaxUndo(max_undo);
    board.ResetUndo();
    history = {state()};
    position = 0;
    for (int i = 0; i < 300; ++i) {
        user_operation(random);
        ASSERT_EQ(board.undo_list().size(), static_cast<int>(history.size())) << i;
    }
    const State end = state();
    while (position > 0) undo_redo(-1);
    while (position + 1 < history.size()) undo_redo(1);
    EXPECT_EQ(val.V, end.values);
    EXPECT_TRUE(same_puzzle(puzzle, end.puzzle));
}

}  // namespace
