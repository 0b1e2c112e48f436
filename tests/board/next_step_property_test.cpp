// Solve next step, repeated on real puzzles: never a wrong digit, never a
// solution candidate removed, one undo step each, and the whole way whenever
// the solver needed no guess.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/next_step.h"
#include "engine/rating.h"
#include "tests/board/board_fixture.h"
#include "tests/support/data_sets.h"

namespace {

// Outcome of one walk: the count of technique steps applied and whether the grid ended solved.
struct Walk {
    int steps = 0;
    bool solved = false;
};

class StepWalk : public board_test::BoardFixture {
  protected:
    // Turns the 0-based grid (0 for empty) into the 81-character string that load takes, then sets
    // the undo limit to 1000 records.
    void load_grid(const engine::CellGrid& grid) {
        std::string cells(81, '0');
        for (int k = 0; k < 81; ++k) cells[k] = static_cast<char>('0' + grid[k]);
        load(cells);
        board.SetMaxUndo(1000);
    }

    // Checks every step against the solution; stops at the first failure.
    Walk walk(const test_support::DataPuzzle& p) {
        load_grid(p.puzzle);
        Walk result;
        for (;;) {
            // Each applied step must advance the undo position by exactly one.
            const int position = board.undo_list().position();
            int cell = 0;
            const int code = board.NextStep(&cell, true, false);
            if (!board::is_technique_step(code)) {
                // Right steps on a puzzle with one solution never run into a dead end.
                EXPECT_EQ(code, board::step_code::kNothing);
                break;
            }
            ++result.steps;
            EXPECT_EQ(board.undo_list().position(), position + 1) << "code " << code;
            for (int k = 1; k <= board::kCells; ++k) {
                const int value = board::digit_of(val, k);
                // A candidate survives only if it is in both the computed mask ORGTIP and the
                // shown mask CURTIP. Every empty cell must keep its solution digit.
                const auto working = static_cast<engine::Mask>(puzzle.ORGTIP[k] & puzzle.CURTIP[k]);
                if (value != 0)
                    EXPECT_EQ(value, p.solution[k - 1]) << "cell " << k << ", code " << code;
                else
                    EXPECT_NE(working & engine::digit_bit(p.solution[k - 1]), 0u)
                        << "cell " << k << " lost its solution digit, code " << code;
            }
            // Stops at the first failing step, so one bad step does not flood the output.
            if (::testing::Test::HasFailure()) return result;
        }
        result.solved = engine::grid_solved(digit_grid());
        return result;
    }

    void walk_sample(const std::vector<test_support::DataPuzzle>& sample) {
        int unsolved_without_guess = 0;
        int solved = 0;
        int steps = 0;
        for (const auto& p : sample) {
            // Only puzzles with count 1 are walked.
            if (p.count != 1) continue;
            const Walk w = walk(p);
            if (::testing::Test::HasFailure()) return;
            engine::SolveStats stats{};
            // A walk that stalls counts as an error only when the rating is 6 or less;
            // higher-rated puzzles may stop short of the solution.
            const int rating = engine::rate_puzzle(p.puzzle, nullptr, 2, stats);
            if (rating <= 6 && !w.solved) ++unsolved_without_guess;
            solved += w.solved ? 1 : 0;
            steps += w.steps;
        }
        EXPECT_EQ(unsolved_without_guess, 0) << "puzzles the solver rated 1-6 left unsolved";
        EXPECT_GT(steps, 0);
        RecordProperty("puzzles", static_cast<int>(sample.size()));
        RecordProperty("solved", solved);
        RecordProperty("steps", steps);
    }

    // Maps the board's cells 1..kCells onto the 0-based grid that grid_solved takes.
    engine::CellGrid digit_grid() const {
        engine::CellGrid grid{};
        for (int k = 1; k <= board::kCells; ++k)
            grid[k - 1] = static_cast<std::uint8_t>(board::digit_of(val, k));
        return grid;
    }
};

TEST_F(StepWalk, UndoRetracesTheStepsOneByOne) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "top1465.txt", 20);
    for (const auto& p : sample) {
        load_grid(p.puzzle);
        std::vector<std::pair<board::PerCell<std::uint8_t>, board::PerCell<board::LeLong>>> before;
        int cell = 0;
        for (;;) {
            // Records the values and shown masks before each call; the loop ends at the first code
            // that is not a technique step.
            before.emplace_back(val.V, puzzle.CURTIP);
            if (!board::is_technique_step(board.NextStep(&cell, true, false))) break;
        }
        // The last record was taken before the call that found no step. It equals the current
        // state, so it is not an undo target.
        before.pop_back();
        while (!before.empty()) {
            // Each undo returns -1 and must restore the state recorded before the matching step,
            // newest first.
            ASSERT_EQ(board.UndoRedo(-1), -1);
            EXPECT_EQ(val.V, before.back().first);
            EXPECT_EQ(puzzle.CURTIP, before.back().second);
            before.pop_back();
        }
        // Back at the loaded state, nothing is left to undo, so the call returns 0.
        EXPECT_EQ(board.UndoRedo(-1), 0);
    }
}

TEST_F(StepWalk, HardPuzzlesAreWalkedWithoutAFalseStep) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "top1465.txt", 200);
    walk_sample(sample);
}

TEST_F(StepWalk, HumanTechniquePuzzlesAreWalkedWithoutAFalseStep) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "exchange-diabolical.txt", 300);
    walk_sample(sample);
}

TEST_F(StepWalk, SeventeenCluePuzzlesAreWalkedWithoutAFalseStep) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "17-clue.txt", 200);
    walk_sample(sample);
}

}  // namespace
