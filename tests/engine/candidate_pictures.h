// Hand-drawn candidate grids and mark grids for the technique tests, and a
// check that a search reports the same with and without a target.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/grid.h"

namespace pictures {

// A picture is 81 characters row by row; whitespace between them is ignored.
// In a digit picture any character other than '.' is a candidate.
engine::CandidateGrid digit_picture(int digit, std::string_view picture);
void add_digit(engine::CandidateGrid& masks, int digit, std::string_view picture);

// Marks drawn as nine lines of nine characters, '.' for 0, else the code.
std::string marks_picture(const engine::MarkGrid& marks);
// The same normal form for an expected picture written with any whitespace.
std::string normalised(std::string_view picture);
engine::MarkGrid marks_from_picture(std::string_view picture);

// Rows and columns exchanged; marks have the same layout.
engine::CandidateGrid transposed(const engine::CandidateGrid& cells);
constexpr int transposed_cell(int cell) {
    return 9 * (cell % 9) + cell / 9;
}

// A search over `masks` that removes from `target` (null: report only).
using Search = std::function<int(const engine::CandidateGrid& masks, engine::CandidateGrid* target,
                                 engine::MarkGrid& marks)>;

struct Outcome {
    int result = 0;
    engine::MarkGrid marks{};
    engine::CandidateGrid target{};  // the masks after the search removed its finding
};

// Runs `search` report-only, with a separate target and with the masks as
// their own target, expecting the same result and marks each time, marks
// cleared before searching, untouched masks without a target, and removals
// only at cells marked 1. Returns what the separate-target run gave.
Outcome run_all_target_forms(const engine::CandidateGrid& masks, const Search& search);

}  // namespace pictures
