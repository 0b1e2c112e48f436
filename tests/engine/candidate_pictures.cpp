/*
 * Converts hand-drawn 81-cell pictures into candidate masks and mark grids and back, and runs one
 * search in three target forms to compare them. Every picture passes through without_blanks, which
 * strips whitespace and forces the length to 81. marks_picture and normalised both produce nine
 * lines of nine, so expected and actual marks compare as plain strings.
 */
#include "tests/engine/candidate_pictures.h"

#include <gtest/gtest.h>

#include <cctype>

namespace pictures {

namespace {

std::string without_blanks(std::string_view picture) {
    std::string cells;
    for (const char c : picture)
        if (!std::isspace(static_cast<unsigned char>(c))) cells += c;
    // A wrong count fails the current test. The resize that follows pads with '.' or truncates, so
    // later indexing by cell stays in range.
    EXPECT_EQ(cells.size(), 81u) << "a picture needs 81 cells: " << picture;
    cells.resize(81, '.');
    return cells;
}

}  // namespace

// ORs the digit's bit into each drawn cell without clearing others, so repeated calls build cells
// holding several candidates.
void add_digit(engine::CandidateGrid& masks, int digit, std::string_view picture) {
    const std::string cells = without_blanks(picture);
    for (int k = 0; k < engine::kCellCount; ++k)
        if (cells[k] != '.') masks[k] |= engine::digit_bit(static_cast<unsigned>(digit));
}

engine::CandidateGrid digit_picture(int digit, std::string_view picture) {
    engine::CandidateGrid masks{};
    add_digit(masks, digit, picture);
    return masks;
}

std::string marks_picture(const engine::MarkGrid& marks) {
    std::string picture;
    for (int k = 0; k < engine::kCellCount; ++k) {
        // Marks of 10 or more show as '?' so each cell stays one character wide.
        picture += marks[k] == 0 ? '.' : marks[k] < 10 ? static_cast<char>('0' + marks[k]) : '?';
        if (k % 9 == 8) picture += '\n';
    }
    return picture;
}

std::string normalised(std::string_view picture) {
    const std::string cells = without_blanks(picture);
    std::string rows;
    for (int row = 0; row < 9; ++row) rows += cells.substr(9 * row, 9) + '\n';
    return rows;
}

engine::MarkGrid marks_from_picture(std::string_view picture) {
    const std::string cells = without_blanks(picture);
    engine::MarkGrid marks{};
    for (int k = 0; k < engine::kCellCount; ++k)
        if (cells[k] != '.') marks[k] = static_cast<std::uint32_t>(cells[k] - '0');
    return marks;
}

engine::CandidateGrid transposed(const engine::CandidateGrid& cells) {
    engine::CandidateGrid out{};
    // transposed_cell swaps row and column: cell 1 (row 0, column 1) lands at 9.
    for (int k = 0; k < engine::kCellCount; ++k) out[transposed_cell(k)] = cells[k];
    return out;
}

Outcome run_all_target_forms(const engine::CandidateGrid& masks, const Search& search) {
    engine::CandidateGrid report_masks = masks;
    engine::MarkGrid report_marks;
    // Filling with 99 exposes any mark the search leaves unwritten.
    report_marks.fill(99);  // the search must clear them
    const int reported = search(report_masks, nullptr, report_marks);
    EXPECT_EQ(report_masks, masks) << "report-only search changed its masks";

    Outcome separate;
    engine::CandidateGrid separate_masks = masks;
    separate.target = masks;
    separate.marks.fill(99);
    // The target starts as a copy of the masks; afterwards it may only lose candidates, and only
    // at cells marked kMarkTarget.
    separate.result = search(separate_masks, &separate.target, separate.marks);
    EXPECT_EQ(separate.result, reported);
    EXPECT_EQ(marks_picture(separate.marks), marks_picture(report_marks));
    EXPECT_EQ(separate_masks, masks);
    for (int k = 0; k < engine::kCellCount; ++k) {
        EXPECT_EQ(separate.target[k] & ~masks[k], 0u) << "candidate added at cell " << k;
        if (separate.marks[k] != engine::kMarkTarget) {
            EXPECT_EQ(separate.target[k], masks[k]) << "removal at unmarked cell " << k;
        }
    }

    // Passing one grid as both masks and target must give the same marks and end equal to the
    // separate run's target. This shows the search's findings do not depend on masks it has
    // already pruned.
    engine::CandidateGrid aliased = masks;
    engine::MarkGrid aliased_marks;
    aliased_marks.fill(99);
    EXPECT_EQ(search(aliased, &aliased, aliased_marks), reported);
    EXPECT_EQ(marks_picture(aliased_marks), marks_picture(report_marks));
    EXPECT_EQ(aliased, separate.target) << "the masks as their own target differ";
    return separate;
}

}  // namespace pictures
