// A solved puzzle and its blocks for the batch tests, and a renderer that
// stands in for the export writer: it names the format it was asked for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/batch_puzzle.h"
#include "app/batch_run.h"
#include "app/batch_writer.h"
#include "board/puzzle_blocks.h"
#include "tests/board/load_puzzle.h"

namespace test_support {

using board_test::kPuzzle;
using board_test::kSolution;

inline engine::CellGrid grid_of(std::string_view digits) {
    engine::CellGrid grid{};
    for (std::size_t i = 0; i < grid.size(); ++i)
        grid[i] = static_cast<std::uint8_t>(digits[i] - '0');
    return grid;
}

inline std::string fake_render(std::string_view format, const board::VAL& val,
                               const board::PUZZLE&) {
    if (format == "nothing") return {};
    std::string text = "[";
    text += format;
    text += "] ";
    for (int cell = 1; cell <= 9; ++cell) text += static_cast<char>('0' + val.V[cell]);
    text += "\r\n";
    return text;
}

struct BatchBoard {
    board::VAL val{};
    board::PUZZLE puzzle{};
    board::STRIKEOUTS strikeouts{};

    app::BatchBlocks blocks() { return {val, puzzle, strikeouts}; }
    void load(int level, std::string_view title) {
        app::load_batch_puzzle(val, puzzle, strikeouts, grid_of(kPuzzle), grid_of(kSolution), level,
                               title);
    }
};

// Messages a run showed, in order.
struct Messages {
    std::vector<std::string> shown;
    app::ShowMessage sink() {
        return [this](std::string_view text) { shown.emplace_back(text); };
    }
};

}  // namespace test_support
