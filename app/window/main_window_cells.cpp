// The board's cell commands: the cell menu, Suggest, the strike-out buttons
// and keys, and moving the current cell with the keyboard.
#include "app/window/cell_menu.h"
#include "app/window/cell_navigation.h"
#include "app/window/main_window.h"
#include "app/window/suggestion.h"
#include "board/view/board_widget.h"
#include "dialogs/ask_box.h"
#include "dialogs/text_utilities.h"
#include "runtime/beep.h"
#include "runtime/popup_menu.h"

namespace app::window {

namespace {

using dialogs::LangKey;

// Passed to AskBox as its last argument in suggest; the box's answer is not read there.
constexpr int kAskOk = 1;

// Copies the board's digits into a zero-based grid: cell k, from 1 to board::kCells, goes to index
// k - 1, so cell 1 lands at index 0. Navigation and Suggest both read this grid.
engine::CellGrid grid_of(const board::VAL& val) {
    engine::CellGrid grid{};
    for (int k = 1; k <= board::kCells; ++k)
        grid[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(board::digit_of(val, k));
    return grid;
}

}  // namespace

// Returns true when the key was used here and false to let later_key take it. Navigation keys are
// checked first, then Ctrl with a digit, then the menu, double-click and Space.
bool MainWindow::cell_key(int key_code) {
    using namespace board::key;
    if (is_navigation_key(key_code)) {
        const engine::CellGrid grid = grid_of(val_);
        const int cell = cell_after_key(board_->current_cell(), key_code, grid);
        // A result of 0 means there is no cell to move to: the key is answered with a beep and the
        // focus stays where it is.
        if (cell == 0)
            runtime::beep(runtime::Beep::Default);
        else
            board_->FocusCell(cell, true);
        return true;
    }
    // Ctrl with a digit strikes that digit out, so kCtrlKey + k0 + 3 strikes out 3; the range
    // covers the digits 0 to 9.
    if (key_code >= kCtrlKey + k0 && key_code <= kCtrlKey + k0 + 9) {
        board_->SetStrikeOut(key_code - kCtrlKey - k0, true);
        return true;
    }
    switch (key_code) {
        case kMenu:
        case kRightClick:
            cell_menu();
            return true;
        case kDoubleClick:
            // Double-click strikes out the digit that the current cell holds.
            board_->SetStrikeOut(board::digit_of(val_, board_->current_cell()), true);
            return true;
        case kSpace:
            suggest(true);
            return true;
        default:
            return false;
    }
}

// Gathers what build_cell_menu needs about one cell; symbols holds the board's text for each value
// from 0 to 9, indexed by that value.
CellMenuFacts MainWindow::cell_menu_facts(int cell) const {
    CellMenuFacts facts;
    facts.locked = board::is_locked(puzzle_, cell);
    facts.edit_mode = edit_mode();
    facts.given = board::is_given(puzzle_, cell);
    facts.font_face = board_->FontName();
    for (int value = 0; value <= 9; ++value)
        facts.symbols[static_cast<std::size_t>(value)] = board_->ValueText(value);
    // Candidates are read only while they are shown. The first list.removed entries go to removed
    // and the rest to shown: with size 5 and removed 2, entries 0 and 1 are removed and entries 2
    // to 4 are shown.
    if (puzzle_.SHOWTIP != 0) {
        const board::CandidateListResult list = board_->CandidateList(cell);
        for (int i = 0; i < list.size; ++i)
            (i < list.removed ? facts.removed : facts.shown)
                .push_back(list.digits[static_cast<std::size_t>(i)]);
    }
    facts.suggest = suggest_item_;
    return facts;
}

void MainWindow::cell_menu() {
    const int cell = board_->current_cell();
    // A current cell outside 1 to board::kCells, such as 0, opens no menu.
    if (cell < 1 || cell > board::kCells) return;
    const CellMenu menu = build_cell_menu(services_.language, cell_menu_facts(cell));
    const QRect place = board_widget_->cell_rect(cell);
    const runtime::MenuChoice choice =
        runtime::show_popup_menu(this, menu.text, place.center(), menu_look());
    // When cell_menu_action finds no action for the chosen item, the menu does nothing.
    const CellMenuAction* action = cell_menu_action(menu, choice.item);
    if (action == nullptr) return;
    switch (action->kind) {
        case CellMenuAction::Refresh:
            press(control::kRefresh);
            return;
        case CellMenuAction::SetValue:
            set_cell_value(action->value);
            return;
        case CellMenuAction::ToggleCandidate:
            board_->CandidateCommand(board::selector::kCurrent, action->value,
                                     board::candidate_command::kToggle);
            return;
        case CellMenuAction::Suggest:
            suggest(false);
            return;
        case CellMenuAction::ToggleGiven:
            // The givens are counted again after the change, so counts that read them, such as
            // puzzle_progress, see the new state.
            board_->MarkGivens(board::selector::kCurrent, 4);
            board_->RecountGivens();
            return;
    }
}

// The menu and Suggest both enter a value through this pair: the value is set, then the board is
// notified with key code 0.
void MainWindow::set_cell_value(int value) {
    board_->SetCellValue(value);
    board_->CellNotify(0, value);
}

// Shows the values that fit the current cell in a popup and enters the one picked. from_space is
// true for the Space key, which skips the note about several values.
void MainWindow::suggest(bool from_space) {
    const int cell = board_->current_cell();
    // Space is refused too when the play list takes the item away.
    if (cell < 1 || cell > board::kCells || board::is_locked(puzzle_, cell) ||
        suggest_item_ != ItemState::Shown) {
        runtime::beep(runtime::Beep::Error);
        return;
    }
    // The solution comes from puzzle_.ORG, with cell k at index k - 1 as in grid_of; the cell is
    // passed zero-based as well.
    engine::CellGrid solution{};
    for (int k = 1; k <= board::kCells; ++k)
        solution[static_cast<std::size_t>(k - 1)] = puzzle_.ORG[k];
    const Suggestion suggestion = suggest_values(grid_of(val_), solution, cell - 1);
    // When no value fits, the player is warned and a silent solver check starts with congratulate_
    // cleared.
    if (suggestion.alternatives.empty()) {
        show_notice(LangKey::NoSolving, 0, NoticeIcon::Warning);
        congratulate_ = false;
        start_solver(SolverMode::SilentCheck);
        return;
    }
    const bool several = suggestion.alternatives.size() > 1;
    // With several values and no known solution (0), a note shows their count: for 3 values the
    // first placeholder becomes "3". A text without a placeholder is shown unchanged.
    if (several && suggestion.solution == 0 && !edit_mode() && !from_space) {
        const std::string count = std::to_string(suggestion.alternatives.size());
        const std::string note = services_.language.GetLangText(LangKey::InfoSuggestion);
        const dialogs::AskBoxServices ask{services_.settings, services_.language, services_.help,
                                          this};
        dialogs::AskBox(this, ask, dialogs::replace_first_placeholder(note, count).value_or(note),
                        "ShowSuggestion", {}, 0, kAskOk);
    }

    std::string text;
    // Items are joined with " | ", and each item is the digit's symbol in the board's font.
    for (const int d : suggestion.alternatives) {
        if (!text.empty()) text += " | ";
        text += symbol_run(board_->FontName(), board_->ValueText(d));
    }
    // When there are several values and the solution is known, a separator and a Help me item
    // follow the values.
    const bool help_me = several && suggestion.solution != 0;
    if (help_me)
        text += "|-|" + dialogs::menu_item(services_.language.GetLangText(LangKey::ItemHelpMe));
    const runtime::MenuChoice choice =
        runtime::show_popup_menu(this, text, board_widget_->cell_rect(cell).center(), menu_look());
    // Items 1 to count map to alternatives[item - 1], and item count + 1 is Help me. With 3
    // alternatives, item 2 enters the second value and item 4 enters the solution; any other item
    // enters nothing.
    const auto count = static_cast<int>(suggestion.alternatives.size());
    if (choice.item >= 1 && choice.item <= count)
        set_cell_value(suggestion.alternatives[static_cast<std::size_t>(choice.item - 1)]);
    else if (help_me && choice.item == count + 1)
        set_cell_value(suggestion.solution);
}

}  // namespace app::window
