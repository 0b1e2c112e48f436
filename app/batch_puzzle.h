// One puzzle of a batch run: its level and symmetry, its title, and the
// puzzle blocks the writer renders.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "board/puzzle_blocks.h"
#include "engine/grid.h"

namespace app {

// Uniform in [low, high].
using RandomInRange = std::function<std::int32_t(std::int32_t low, std::int32_t high)>;

struct BatchChoice {
    int level = 0;  // 1..9 a difficulty level, 17..50 a number of givens
    bool symmetric = true;
};

// "*" picks a level from 1 to 7, a negative symmetry mode picks 0 or 1.
BatchChoice choose_batch_puzzle(std::string_view level, std::int32_t symmetry,
                                const RandomInRange& random);

// The texts of the level names, by the language key's number (1..8).
using LevelTexts = std::function<std::string(int level)>;

// The English texts of the new-puzzle menu's levels.
std::string english_level_text(int level);

// The name of a level, and the puzzle's title: the language's text for levels
// 1 to 8, "+++ " and the number above.
std::string batch_level_name(int level, const LevelTexts& texts);

// The blocks of a fresh puzzle in play mode: the non-empty cells of `puzzle`
// are its givens, `solution` its solution; the title is cut to fit CAPTION
// and the difficulty levels 1 to 8 are recorded in FLFLAGS.
void load_batch_puzzle(board::VAL& val, board::PUZZLE& blocks, board::STRIKEOUTS& strikeouts,
                       const engine::CellGrid& puzzle, const engine::CellGrid& solution, int level,
                       std::string_view title);

// The title of the blocks: CAPTION up to its first zero.
std::string puzzle_title(const board::VAL& val);

}  // namespace app
