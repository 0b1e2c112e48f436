// Colour marks: the colour buttons with their menus, the Alt shortcuts of the
// board, and the strike-out buttons beside them.
#include <QKeyEvent>

#include "app/window/alt_colour_keys.h"
#include "app/window/colour_menu.h"
#include "app/window/main_window.h"
#include "app/window/window_icons.h"
#include "board/symbols.h"
#include "board/view/board_widget.h"
#include "dialogs/colour_picker.h"
#include "dialogs/colouring_tips_window.h"
#include "runtime/beep.h"
#include "runtime/popup_menu.h"

namespace app::window {

namespace {

// Releasing Alt on the board ends the two-key state of an Alt+letter.
class AltReleaseWatcher : public QObject {
  public:
    // Keeps a reference to keys, so that object must outlive the watcher; watch_alt_release passes
    // in the window's alt_keys_.
    AltReleaseWatcher(QObject* parent, AltColourKeys& keys) : QObject(parent), keys_(keys) {}

  protected:
    // Both an Alt release and the board losing focus end the two-key state. The result of the base
    // class filter is returned, so the board still receives the event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
            keys_.alt_released();
        if (event->type() == QEvent::FocusOut) keys_.alt_released();
        return QObject::eventFilter(watched, event);
    }

  private:
    AltColourKeys& keys_;
};

// Colour buttons are the numbers from kColourWhite to kColourPurple inclusive.
bool is_colour_button(int number) {
    return number >= control::kColourWhite && number <= control::kColourPurple;
}

// Strike-out buttons run from kStrikeOut0 up to, but not including, kColourWhite, so they never
// overlap the colour buttons.
bool is_strike_out_button(int number) {
    return number >= control::kStrikeOut0 && number < control::kColourWhite;
}

// The picker's buttons: the colour buttons' labels, letters, colours and icons.
std::vector<dialogs::PickerColour> picker_colours() {
    // One entry for each mark colour, in the order mark_colours gives them.
    std::vector<dialogs::PickerColour> colours;
    for (const MarkColour& colour : mark_colours())
        colours.push_back({control_spec(colour.number).label, colour.letter, colour_value(colour),
                           colour_icon(QColor(colour.red, colour.green, colour.blue))});
    return colours;
}

}  // namespace

// Must run before alt_key is first used, because alt_key dereferences alt_keys_. The watcher is a
// child of the window, which deletes it.
void MainWindow::watch_alt_release() {
    alt_keys_ = std::make_unique<AltColourKeys>();
    board_widget_->installEventFilter(new AltReleaseWatcher(this, *alt_keys_));
}

// Returns false for numbers that are neither strike-out nor colour buttons, so run_command passes
// them on. The strike-out digit is the distance from kStrikeOut0: kStrikeOut0 + 5 strikes out 5. A
// left click opens the colour's menu later through defer_menu; a right click marks the current
// cell at once.
bool MainWindow::marker_button(int number, bool right) {
    if (is_strike_out_button(number)) {
        board_->SetStrikeOut(number - control::kStrikeOut0, true);
        return true;
    }
    if (!is_colour_button(number)) return false;
    if (!right) {
        defer_menu(number);
        return true;
    }
    // White clears the cell's mark; every other colour toggles it.
    const MarkColour& colour = mark_colour_of_button(number);
    if (number == control::kColourWhite)
        board_->ColourMark(board::selector::kCurrent, board::kNoColour);
    else
        board_->ColourMark(board::selector::kToggle, colour_value(colour));
    return true;
}

// Returns false for a number that is not a colour button. The cell's own colour is read only when
// there is a current cell; for cell 0 it is kNoColour.
bool MainWindow::colour_menu(int number) {
    if (!is_colour_button(number)) return false;
    const MarkColour& colour = mark_colour_of_button(number);
    ColourMenuFacts facts;
    facts.cell_colour = board_->current_cell() != 0 ? puzzle_.COLOR[board_->current_cell()].get()
                                                    : board::kNoColour;
    facts.candidates_shown = puzzle_.SHOWTIP != 0;
    facts.font_face = board_->FontName();
    for (int d = 1; d <= 9; ++d) facts.symbols += board_->ValueText(d);
    const ColourMenu menu = build_colour_menu(services_.language, colour, facts);
    const runtime::MenuChoice choice =
        runtime::show_popup_menu(this, menu.text, menu_position(number), menu_look());
    // Items are numbered from 1 over menu.commands, so item 1 runs commands[0]; any other item,
    // such as 0, runs nothing.
    if (choice.item >= 1 && choice.item <= static_cast<int>(menu.commands.size()))
        colour_command(colour, menu.commands[static_cast<std::size_t>(choice.item - 1)], true);
    return true;
}

// from_menu is true for the colour menu and false for an Alt key, and only the Tips command reads
// it.
void MainWindow::colour_command(const MarkColour& colour, ColourCommand command, bool from_menu) {
    const std::int32_t value = colour_value(colour);
    switch (command.kind) {
        case ColourCommand::ToggleCell:
            board_->ColourMark(board::selector::kToggle, value);
            return;
        case ColourCommand::Row:
            board_->ColourMark(board::selector::kRow, value);
            return;
        case ColourCommand::Column:
            board_->ColourMark(board::selector::kColumn, value);
            return;
        case ColourCommand::Box:
            board_->ColourMark(board::selector::kBox, value);
            return;
        case ColourCommand::Pairs:
            // Pairs are coloured only while candidates are shown; otherwise nothing happens.
            if (puzzle_.SHOWTIP != 0) board_->ColourPairs(value, 0);
            return;
        case ColourCommand::UnmarkColour:
            board_->ColourMark(board::selector::kRemoveColour, value);
            return;
        case ColourCommand::Digit:
            board_->ColourMark(command.digit, value);
            return;
        // When candidates are hidden, Tips from the menu turns them on, while Tips from a key only
        // beeps.
        case ColourCommand::Tips:
            if (puzzle_.SHOWTIP != 0)
                colouring_tips(value);
            else if (from_menu)
                toggle_candidates();
            else
                runtime::beep(runtime::Beep::Default);
            return;
    }
}

// Describes the board's symbols and font for the tips window; refresh builds it again after each
// keyboard change.
dialogs::TipsBoardFacts MainWindow::tips_board_facts() const {
    dialogs::TipsBoardFacts facts;
    for (int d = 1; d <= 9; ++d) facts.symbols += board_->ValueText(d);
    facts.letter_mode = board_->IsLetterMode();
    facts.symbol_font = board_->FontCharset() == board::kSymbolCharset;
    facts.font_face = board_->FontName();
    return facts;
}

// The tips window picks colours from the colour buttons' entries. When it returns a choice, the
// candidates are coloured by its digits, rule and colour; without a choice nothing changes.
void MainWindow::colouring_tips(std::int32_t colour) {
    const dialogs::TipsWindowServices services{
        services_.language, services_.help, services_.settings,
        [this](QWidget* parent, std::int32_t current) {
            return dialogs::PickColour(parent, services_.settings, picker_colours(), current);
        }};
    // While the window is up the board follows a new keyboard layout for it.
    const auto refresh = [this] {
        board_->KeyboardChanged(true);
        return tips_board_facts();
    };
    if (const auto choice =
            dialogs::AskColouringTips(this, services, tips_board_facts(), colour, refresh))
        board_->ColourCandidates(choice->digits, choice->rule, choice->colour);
}

// Returns true when the key was used. A key that AltColourKeys ignores still counts as used while
// Alt is held, so it never reaches cell_key or later_key.
bool MainWindow::alt_key(int key_code) {
    const AltKeyAction action = alt_keys_->key(key_code, puzzle_.SHOWTIP != 0);
    switch (action.kind) {
        case AltKeyAction::None:
            return (key_code & board::key::kAltKey) != 0;
        case AltKeyAction::DefaultBeep:
            runtime::beep(runtime::Beep::Default);
            return true;
        // The result of marking the current cell is handed back to alt_keys_ through marked.
        case AltKeyAction::MarkCell:
            alt_keys_->marked(
                board_->ColourMark(board::selector::kCurrent, colour_value(*action.colour)));
            return true;
        case AltKeyAction::Command:
            // The current cell's colour is first set back to action.restore. The command then runs
            // as if from a key, so Tips beeps instead of turning candidates on.
            board_->ColourMark(board::selector::kCurrent, action.restore);
            colour_command(*action.colour, action.command, false);
            return true;
        case AltKeyAction::ToggleCandidate:
            board_->CandidateCommand(board::selector::kCurrent, action.digit,
                                     board::candidate_command::kToggle);
            return true;
        case AltKeyAction::ShowAllCandidates:
            board_->CandidateCommand(board::selector::kCurrent, 0,
                                     board::candidate_command::kShowAll);
            return true;
        case AltKeyAction::ClearAllMarks:
            board_->ColourMark(board::selector::kAll, board::kNoColour);
            return true;
    }
    // Reached only for a kind outside the cases handled above.
    return false;
}

}  // namespace app::window
