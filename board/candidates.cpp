// Candidate commands and the candidate windows of a cell.
#include "board/board.h"

namespace board {

// Empty for a filled cell or when candidates are hidden. Otherwise a digit shows only when it is
// both in the user set (CURTIP) and in the computed set (ORGTIP), so a user-added candidate the
// computed set excludes stays hidden.
std::uint32_t Board::visible_candidates(int cell) const {
    if (digit(cell) != 0 || !shows_candidates()) return 0;
    return static_cast<std::uint32_t>(puzzle_.CURTIP[cell] & puzzle_.ORGTIP[cell]) &
           engine::kDigitBits;
}

void Board::set_candidate_windows(int cell, std::uint32_t windows) {
    // The cell is redrawn only when its windows actually change.
    if (windows_[cell] == windows) return;
    windows_[cell] = windows;
    view_.redraw_cell(cell);
}

void Board::show_normal_candidates(int cell) {
    set_candidate_windows(cell, visible_candidates(cell));
}

int Board::candidate_command_on(int cell, int d, int command) {
    // A filled cell, or hidden candidates, closes the windows and ignores the command, including
    // kShowAll.
    if (digit(cell) != 0 || !shows_candidates()) {
        set_candidate_windows(cell, 0);
        return 0;
    }
    if (command == candidate_command::kShowAll) {
        puzzle_.CURTIP[cell] = kAllCandidates;
        show_normal_candidates(cell);
        return 0;
    }
    // With no digit, only the windows change and CURTIP is kept: kAdd opens all nine, kRemove
    // closes them, anything else shows the normal set.
    if (d == 0) {
        if (command == candidate_command::kAdd)
            set_candidate_windows(cell, engine::kDigitBits);
        else if (command == candidate_command::kRemove)
            set_candidate_windows(cell, 0);
        else
            show_normal_candidates(cell);
        return 0;
    }
    const auto bit = static_cast<std::int32_t>(engine::digit_bit(static_cast<unsigned>(d)));
    switch (command) {
        case candidate_command::kAdd:
            puzzle_.CURTIP[cell] |= bit;
            break;
        case candidate_command::kRemove:
            puzzle_.CURTIP[cell] &= ~bit;
            break;
        case candidate_command::kToggle:
            // Toggling a digit the computed set excludes is refused with a beep and -1. For
            // example, toggling 5 when ORGTIP lacks 5 leaves CURTIP as it was.
            if ((puzzle_.ORGTIP[cell] & bit) == 0) {
                view_.beep(BeepKind::Error);
                return -1;
            }
            puzzle_.CURTIP[cell] ^= bit;
            break;
        default:
            return 0;
    }
    show_normal_candidates(cell);
    return 0;
}

// Keeps the remembered colouring true for a cell whose candidates changed.
void Board::after_candidate_change(int cell) {
    // When pair colouring is the remembered tip and this cell is now a marked pair, that colouring
    // already covers it; otherwise the last digit highlight is re-evaluated for the cell.
    if (last_tip_flags_ == kPairColouring && ColourPairs(last_colour_, cell) == 1) return;
    if (last_colour_value_ > 0) reapply_highlight(cell);
}

int Board::CandidateCommand(int selector, int d, int command) {
    // Digits outside 0 to 9 do nothing.
    if (d < 0 || d > 9) return 0;
    if (selector == selector::kSync || selector == selector::kAllReset) {
        const int each = selector == selector::kAllReset ? candidate_command::kShowAll : command;
        // Board-wide commands run with digit 0 and take no undo snapshot.
        for (int k = 1; k <= kCells; ++k) candidate_command_on(k, 0, each);
        return 0;
    }
    if (selector == selector::kCurrent) {
        const int cell = last_selected_;
        if (!is_cell(cell)) return 0;
        const std::int32_t before = puzzle_.CURTIP[cell];
        const int result = candidate_command_on(cell, d, command);
        // The colouring is refreshed only when the user set actually changed.
        if (puzzle_.CURTIP[cell] != before && last_colour_ > 0) after_candidate_change(cell);
        Snapshot(true);
        return result;
    }
    if (!is_cell(selector)) return 0;
    // For an explicit cell the snapshot is taken before the command, whereas the current cell
    // takes it after.
    Snapshot(true);
    return candidate_command_on(selector, d, command);
}

CandidateListResult Board::CandidateList(int cell) const {
    CandidateListResult list;
    if (!is_cell(cell) || digit(cell) != 0) return list;
    const auto computed = static_cast<std::uint32_t>(puzzle_.ORGTIP[cell]) & engine::kDigitBits;
    const auto user = static_cast<std::uint32_t>(puzzle_.CURTIP[cell]);
    // Removed digits (computed but not in the user set) come first, then kept ones, each
    // ascending. For example, computed {1,4,7} and user {4,7} give the list 1, 4, 7 with removed =
    // 1.
    for (const std::uint32_t part : {computed & ~user, computed & user})
        for (int d = 1; d <= 9; ++d)
            if ((part & engine::digit_bit(static_cast<unsigned>(d))) != 0)
                list.digits[list.size++] = static_cast<std::uint8_t>(d);
    list.removed = engine::popcount9(computed & ~user);
    return list;
}

}  // namespace board
