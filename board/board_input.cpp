// Keys and the wheel on a cell, applied to the board.
#include "board/board.h"

namespace board {

// Built fresh for every event from the switches, the cell's lock and digit, letter mode and the
// symbol keys, so decide_key and decide_wheel always see the current board.
CellKeyState Board::KeyStateOf(int cell) const {
    CellKeyState state;
    state.busy = switches_.busy;
    state.locked = is_locked(puzzle_, cell);
    state.letter_mode = IsLetterMode();
    state.value = digit(cell);
    state.wheel_mode = switches_.mouse_wheel;
    state.symbols = symbols_of(val_.KEYSEQUENCE);
    state.keys = keys_;
    return state;
}

void Board::HandleKey(int cell, const KeyInput& input) {
    // Keys and wheel turns on out-of-range cells are dropped.
    if (is_cell(cell)) apply(cell, decide_key(input, KeyStateOf(cell)));
}

void Board::HandleWheel(int cell, int direction) {
    if (is_cell(cell)) apply(cell, decide_wheel(direction, KeyStateOf(cell)));
}

void Board::apply(int cell, const KeyAction& action) {
    switch (action.kind) {
        case KeyAction::kNothing:
            return;
        case KeyAction::kPassKey:
            view_.pass_key(action.code);
            return;
        case KeyAction::kClose:
            view_.request_close();
            return;
        case KeyAction::kErrorBeep:
            view_.beep(BeepKind::Error);
            return;
        case KeyAction::kCycleHighlight:
            CycleHighlight(action.step, action.value);
            return;
        case KeyAction::kSetValue:
            // After the value is set, CellNotify(0) starts the clock and refreshes; the second
            // call then handles the action's code, running copy, paste or a highlight cycle, or
            // otherwise refreshing again.
            set_value(cell, action.value);
            CellNotify(0, action.value);
            CellNotify(action.code, action.value);
            return;
    }
}

}  // namespace board
