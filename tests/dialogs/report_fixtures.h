// Puzzles and look-ups shared by the tests of the printed reports.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "board/puzzle_blocks.h"
#include "board/text_fields.h"
#include "runtime/report.h"

namespace dialogs::testing {

inline constexpr std::string_view kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
inline constexpr std::string_view kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

struct PuzzleBlocks {
    board::VAL val{};
    board::PUZZLE puzzle{};
};

// The puzzle with its givens flagged and its solution in ORG.
inline PuzzleBlocks sample_puzzle(std::string_view caption = "Sample") {
    PuzzleBlocks blocks;
    for (int cell = 1; cell <= board::kCells; ++cell) {
        const char given = kPuzzle[static_cast<std::size_t>(cell - 1)];
        blocks.val.V[cell] = static_cast<std::uint8_t>(given == '.' ? 0 : given - '0');
        if (given != '.') blocks.puzzle.FLAGS[cell] = board::kGiven;
        blocks.puzzle.ORG[cell] =
            static_cast<std::uint8_t>(kSolution[static_cast<std::size_t>(cell - 1)] - '0');
    }
    board::set_field_text(blocks.val.CAPTION, caption);
    return blocks;
}

// The text boxes whose top left corner is at (x, y).
inline std::vector<runtime::ReportText> texts_at(const runtime::ReportPage& page, double x,
                                                 double y) {
    std::vector<runtime::ReportText> found;
    std::copy_if(page.texts.begin(), page.texts.end(), std::back_inserter(found),
                 [&](const runtime::ReportText& text) { return text.x == x && text.y == y; });
    return found;
}

// All texts of a page in their order, joined: a quick look at what it shows.
inline std::string symbols_in(const runtime::ReportPage& page, double size) {
    std::string joined;
    for (const runtime::ReportText& text : page.texts)
        if (text.width == size && text.height == size) joined += text.text;
    return joined;
}

}  // namespace dialogs::testing
