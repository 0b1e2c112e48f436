/*
 * Checks how CandidateCommand edits the shown candidate mask of one empty cell from a selector, a
 * digit and a command, and how each change shows in the candidate windows, the undo history and
 * the cell colour. Before each test the fixture loads the puzzle and focuses cell 3, so
 * selector::kCurrent targets that cell. The loaded state is already one undo record, which is why
 * the history counts start at one.
 */
#include <gtest/gtest.h>

#include "tests/board/board_fixture.h"

namespace {

using board_test::BoardFixture;
namespace selector = board::selector;
namespace command = board::candidate_command;

// Cell 3 of the puzzle is empty with candidates 1, 2 and 4.
constexpr int kCell = 3;
// One bit per candidate digit, with digit 1 at the lowest bit.
constexpr std::uint32_t kPossible = 0b1011;

class Candidates : public BoardFixture {
  protected:
    void SetUp() override {
        load();
        board.FocusCell(kCell, true);
    }
};

TEST_F(Candidates, RemoveAddAndToggleChangeTheShownMask) {
    // Removing 2 clears bit 1, so 0b1011 becomes 0b1001. Adding 2 restores kPossible, and toggling
    // 4 clears bit 3, giving 0b0011.
    EXPECT_EQ(board.CandidateCommand(selector::kCurrent, 2, command::kRemove), 0);
    EXPECT_EQ(board.shown_candidate_windows(kCell), 0b1001u);
    EXPECT_EQ(board.CandidateCommand(selector::kCurrent, 2, command::kAdd), 0);
    EXPECT_EQ(board.shown_candidate_windows(kCell), kPossible);
    EXPECT_EQ(board.CandidateCommand(selector::kCurrent, 4, command::kToggle), 0);
    EXPECT_EQ(board.shown_candidate_windows(kCell), 0b0011u);
    // The loaded state plus one record for each of the three successful commands.
    EXPECT_EQ(board.undo_list().size(), 4);
}

TEST_F(Candidates, ToggleOfAnImpossibleCandidateFailsWithABeep) {
    // 9 is not a possible candidate of the cell, so the toggle returns -1, beeps once and adds no
    // undo record.
    EXPECT_EQ(board.CandidateCommand(selector::kCurrent, 9, command::kToggle), -1);
    EXPECT_EQ(view.beeps, std::vector<board::BeepKind>{board::BeepKind::Error});
    EXPECT_EQ(board.shown_candidate_windows(kCell), kPossible);
    EXPECT_EQ(board.undo_list().size(), 1);
}

TEST_F(Candidates, ShowAllRestoresEveryPossibleCandidate) {
    board.CandidateCommand(selector::kCurrent, 1, command::kRemove);
    board.CandidateCommand(selector::kCurrent, 2, command::kRemove);
    // Show-all aimed at cell 4 leaves cell 3 as it was; only the second call, through kCurrent,
    // restores its mask.
    board.CandidateCommand(kCell + 1, 0, command::kShowAll);
    board.CandidateCommand(selector::kCurrent, 0, command::kShowAll);
    EXPECT_EQ(puzzle.CURTIP[kCell], board::kAllCandidates);
    EXPECT_EQ(board.shown_candidate_windows(kCell), kPossible);
}

TEST_F(Candidates, CandidateZeroShowsOrHidesTheWindowsWithoutChangingTheMask) {
    board.CandidateCommand(selector::kSync, 0, command::kAdd);
    EXPECT_EQ(board.shown_candidate_windows(kCell), 0x1FFu);
    EXPECT_EQ(board.shown_candidate_windows(1), 0u);  // filled cells show none
    board.CandidateCommand(selector::kSync, 0, command::kRemove);
    EXPECT_EQ(board.shown_candidate_windows(kCell), 0u);
    // A command other than add or remove, given candidate 0, brings the windows back to the
    // possible candidates. CURTIP stays at kAllCandidates throughout.
    board.CandidateCommand(selector::kSync, 0, 7);
    EXPECT_EQ(board.shown_candidate_windows(kCell), kPossible);
    EXPECT_EQ(puzzle.CURTIP[kCell], board::kAllCandidates);
    EXPECT_EQ(board.undo_list().size(), 1);  // selectors 90 and 91 take no snapshot
}

TEST_F(Candidates, ACellNumberSnapshotsBeforeTheChange) {
    // With an explicit cell number the history still holds one record afterwards. The changed
    // state becomes a record only through the explicit Snapshot.
    board.CandidateCommand(kCell, 1, command::kRemove);
    EXPECT_EQ(board.undo_list().size(), 1);
    board.Snapshot();
    EXPECT_EQ(board.undo_list().size(), 2);
}

TEST_F(Candidates, HiddenCandidatesOrFilledCellsChangeNothing) {
    // With candidates hidden the command still returns 0 but leaves the mask alone and shows no
    // windows. Cell 1 holds a given, so removing from it changes nothing either.
    puzzle.SHOWTIP = 0;
    EXPECT_EQ(board.CandidateCommand(selector::kCurrent, 1, command::kRemove), 0);
    EXPECT_EQ(puzzle.CURTIP[kCell], board::kAllCandidates);
    EXPECT_EQ(board.shown_candidate_windows(kCell), 0u);
    puzzle.SHOWTIP = 1;
    board.CandidateCommand(1, 1, command::kRemove);
    EXPECT_EQ(puzzle.CURTIP[1], board::kAllCandidates);
}

TEST_F(Candidates, AChangedMaskKeepsTheHighlightOfItsDigit) {
    board.ColourMark(2, 255);  // candidate 2 of cell 3 is highlighted
    ASSERT_EQ(puzzle.COLOR[kCell], 255);
    board.CandidateCommand(selector::kCurrent, 2, command::kRemove);
    EXPECT_EQ(puzzle.COLOR[kCell], 0);
    board.CandidateCommand(selector::kCurrent, 2, command::kAdd);
    EXPECT_EQ(puzzle.COLOR[kCell], 255);
}

TEST_F(Candidates, AChangedMaskKeepsThePairColouring) {
    // Colours cells with exactly two candidates. Cell 3 gets the colour only while 4 is removed,
    // which leaves the pair {1, 2}.
    board.ColourPairs(65280, 0);
    ASSERT_EQ(puzzle.COLOR[kCell], 0);  // three candidates
    board.CandidateCommand(selector::kCurrent, 4, command::kRemove);
    EXPECT_EQ(puzzle.COLOR[kCell], 65280);
    board.CandidateCommand(selector::kCurrent, 4, command::kAdd);
    EXPECT_EQ(puzzle.COLOR[kCell], 0);
}

}  // namespace
