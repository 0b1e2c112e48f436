/*
 * Tests how a newly generated level-1 puzzle is handed over into the window's VAL and PUZZLE
 * blocks. Each test generates from a fixed seed and fills the blocks with stale data through
 * OldBlocks. It then calls puzzle_handover and checks that givens, flags, candidate tables and the
 * solution come from the new puzzle. Caption, mode, tip switch, colours and entry 82 must keep
 * their old values.
 */
#include "app/window/puzzle_handover.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/random_source.h"
#include "engine/solution_count.h"

namespace {

using board::kCells;

// A seeded source makes each seed give the same puzzle on every run; a failed generation fails the
// test but the result is still returned.
engine::GenerationResult generate_level_one(std::uint32_t seed) {
    engine::RandomSource random(seed);
    engine::JobContext job;
    engine::GenerationResult result = engine::run_generation_job(1, true, job, random);
    EXPECT_TRUE(result.success);
    return result;
}

// Blocks that hold an older puzzle in letter mode with marks and a title.
struct OldBlocks {
    board::VAL val{};
    board::PUZZLE puzzle{};

    // Cells run from 1 to kCells, so both blocks are indexed from 1; every field gets junk the
    // handover must overwrite or leave alone, and cell % 10 leaves some cells at 0 and most
    // non-zero.
    OldBlocks() {
        std::memcpy(val.CAPTION.data(), "Middle", 6);
        puzzle.MODUS = board::kLetterMode;
        puzzle.SHOWTIP = 1;
        for (int cell = 1; cell <= kCells; ++cell) {
            val.V[cell] = static_cast<std::uint8_t>(cell % 10);
            puzzle.FLAGS[cell] = board::kGiven | board::kConflict;
            puzzle.COLOR[cell] = 255;
            puzzle.CURTIP[cell] = 3;
        }
        // Entry 82 is set apart from the cell loop so the last test can see that it is not
        // touched.
        val.V[82] = 2;
    }
};

TEST(PuzzleHandover, BlocksHoldAUniquePuzzleWithItsSolution) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        const engine::GenerationResult result = generate_level_one(seed);
        OldBlocks blocks;
        app::window::puzzle_handover(result, blocks.val, blocks.puzzle);

        // The blocks are 1-based but the engine grids are 0-based, hence cell - 1 when copying
        // across.
        engine::CellGrid grid{}, solution{};
        for (int cell = 1; cell <= kCells; ++cell) {
            grid[cell - 1] = blocks.val.V[cell];
            EXPECT_EQ(board::is_given(blocks.puzzle, cell), blocks.val.V[cell] != 0) << cell;
            EXPECT_EQ(blocks.puzzle.FLAGS[cell] & board::kConflict, 0) << cell;
            EXPECT_EQ(blocks.puzzle.CURTIP[cell], board::kNewPuzzleCandidates);
        }
        EXPECT_EQ(grid, result.puzzle);
        engine::SolveStats stats{};
        stats.solutions = 101;
        // Exactly one solution is required; the call also fills `solution`, which ORG must then
        // match cell for cell.
        ASSERT_EQ(engine::count_solutions(grid, solution, stats, nullptr, nullptr, 0), 1);
        for (int cell = 1; cell <= kCells; ++cell)
            EXPECT_EQ(blocks.puzzle.ORG[cell], solution[cell - 1]) << cell;
    }
}

TEST(PuzzleHandover, CandidateTableIsComputedFromTheGivens) {
    const engine::GenerationResult result = generate_level_one(7);
    OldBlocks blocks;
    app::window::puzzle_handover(result, blocks.val, blocks.puzzle);
    engine::CandidateGrid computed{};
    engine::compute_candidates(result.puzzle, computed);
    for (int cell = 1; cell <= kCells; ++cell) {
        // ORGTIP must equal the engine's candidate table over the new givens, and a given cell
        // must have no candidates at all.
        EXPECT_EQ(blocks.puzzle.ORGTIP[cell], static_cast<std::int32_t>(computed[cell - 1]));
        if (blocks.val.V[cell] != 0) {
            EXPECT_EQ(blocks.puzzle.ORGTIP[cell], 0);
        }
    }
}

TEST(PuzzleHandover, LeavesWhatTheWindowOwns) {
    const engine::GenerationResult result = generate_level_one(11);
    OldBlocks blocks;
    app::window::puzzle_handover(result, blocks.val, blocks.puzzle);
    EXPECT_STREQ(blocks.val.CAPTION.data(), "Middle");
    EXPECT_EQ(blocks.puzzle.MODUS, board::kLetterMode);
    EXPECT_EQ(blocks.puzzle.SHOWTIP, 1);
    EXPECT_EQ(blocks.puzzle.COLOR[40], 255);
    EXPECT_EQ(blocks.val.V[82], 2);  // entry 82 belongs to no cell
}

}  // namespace
