/*
 * Decides what a key press or wheel turn on a cell does, as a KeyAction, without touching the
 * board. decide_key checks in a fixed order: busy, modifier combinations, keys for the main
 * window, Escape, Tab, the lock, Space, then values from the key code, then from the typed byte in
 * letter mode. decide_wheel either steps the cell's value or cycles the highlighted digit, chosen
 * by the wheel_mode bits.
 */
#include "board/key_input.h"

namespace board {

namespace {

constexpr int kWheelColour = 0x1;
constexpr int kWheelValue = 0x2;
constexpr int kWheelLastDigit = 0x1000;  // cycle from the last digit, not the cell's
constexpr int kWheelCellDigit = 0x2000;

bool handed_to_main_window(int code) {
    return (code >= key::kPageUp && code <= key::kDown) || code == key::kMenu ||
           code == key::kRightClick || code == key::kDoubleClick;
}

// The value a key sets, or -1 when it sets none.
int value_of_key(int code, const CellKeyState& state) {
    // Backspace and Delete clear the cell (value 0).
    if (code == key::kBackspace || code == key::kDelete) return 0;
    if (code >= key::k0 && code <= key::k0 + 9) return code - key::k0;
    if (code >= key::kNumpad0 && code <= key::kNumpad0 + 9) return code - key::kNumpad0;
    // In letter mode the board's symbol keys also set values 1-9. Codes 0 and kNoKey never match,
    // so a slot whose key was cleared types nothing.
    if (state.letter_mode && code != 0 && code != kNoKey)
        for (int i = 0; i < 9; ++i)
            if (state.keys[i] == code) return i + 1;
    return -1;
}

int value_of_typed(std::uint8_t typed, const CellKeyState& state) {
    if (state.letter_mode)
        for (int i = 0; i < 9; ++i)
            if (state.symbols[i] == typed) return i + 1;
    return -1;
}

KeyAction set_value(int value, int code) {
    return {.kind = KeyAction::kSetValue, .code = code, .value = value};
}

}  // namespace

KeyAction decide_key(const KeyInput& input, const CellKeyState& state) {
    if (state.busy) return {};
    // Alt or Ctrl with a key sends the code plus the modifier values to the main window; for
    // example, Ctrl with code c passes c + kCtrlKey.
    const int modifiers = (input.alt ? key::kAltKey : 0) + (input.ctrl ? key::kCtrlKey : 0);
    if (modifiers != 0 && input.code != 0)
        return {.kind = KeyAction::kPassKey, .code = input.code + modifiers};
    if (handed_to_main_window(input.code)) return {.kind = KeyAction::kPassKey, .code = input.code};
    if (input.code == key::kEscape) return {.kind = KeyAction::kClose};
    if (input.code == key::kTab)
        return {.kind = KeyAction::kPassKey, .code = input.shift ? key::kLeft : key::kRight};
    if (input.code == 0 && input.typed == 0) return {};
    // The lock blocks only value entry; navigation, Escape and Tab above still work.
    if (state.locked) return {.kind = KeyAction::kErrorBeep};
    // Space asks the main window for a suggestion.
    if (input.code == key::kSpace) return {.kind = KeyAction::kPassKey, .code = key::kSpace};

    if (const int value = value_of_key(input.code, state); value >= 0)
        return set_value(value, input.code);
    if (input.typed == 0) return {};
    if (const int value = value_of_typed(input.typed, state); value >= 0)
        return set_value(value, input.code);
    return {.kind = KeyAction::kErrorBeep};
}

KeyAction decide_wheel(int direction, const CellKeyState& state) {
    if (state.busy || direction == 0) return {};
    const int step = direction > 0 ? 1 : -1;
    if ((state.wheel_mode & kWheelValue) != 0 && !state.locked) {
        // Wraps through 0-9: value 9 with step +1 gives 0, and value 0 with step -1 gives 9.
        const int value = (state.value + step + 10) % 10;
        return set_value(value, key::k0 + value);
    }
    if ((state.wheel_mode & kWheelColour) != 0) {
        // The cycle starts from the cell's value when the value or cell-digit bit is set and the
        // last-digit bit is not; -1 makes CycleHighlight step from the last highlighted digit.
        const bool from_cell = (state.wheel_mode & kWheelLastDigit) == 0 &&
                               (state.wheel_mode & (kWheelValue | kWheelCellDigit)) != 0;
        return {.kind = KeyAction::kCycleHighlight,
                .value = from_cell ? state.value : -1,
                .step = step};
    }
    // Wheel modes that allow neither action beep; mode 0 ignores the wheel.
    if (state.wheel_mode != 0) return {.kind = KeyAction::kErrorBeep};
    return {};
}

}  // namespace board
