// Small puzzles for the solver jobs, one a line, each with what it is.
#pragma once

#include <string_view>

namespace test_support {

// 30 givens, one solution, singles alone solve it (Very Easy).
inline constexpr std::string_view kUniquePuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
inline constexpr std::string_view kUniqueSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// 26 givens, exactly two solutions.
inline constexpr std::string_view kTwoSolutions =
    "53.......6..195....98....6.8...6...34....3..17...2..........28....419..5....8..79";
// 25 givens, exactly 150 solutions.
inline constexpr std::string_view kManySolutions =
    "53..7....6..195....98....6.8...6...34..8.3...7...2...6.6.....8.....19..........79";
// 31 filled cells, no digit repeated, no solution.
inline constexpr std::string_view kNoSolution =
    "531.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// The first 14 givens of the unique puzzle: too few for any count.
inline constexpr std::string_view kFourteenGivens =
    "53..7....6..195....98....6.8...6...34............................................";
// The unique solution with two digits of its first row swapped: full, but wrong.
inline constexpr std::string_view kWrongFullGrid =
    "354678912672195348198342567859761423426853791713924856961537284287419635345286179";

}  // namespace test_support
