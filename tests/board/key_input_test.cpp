/*
 * Checks decide_key and decide_wheel, which turn a keystroke or a wheel step on a cell, read
 * together with a CellKeyState, into a KeyAction. The action can set a value, pass a key code on,
 * beep, close, cycle the highlight, or do nothing; nothing is the default-constructed action. The
 * state holds the letter-mode symbols and keys, the wheel mode, the lock and busy flags and the
 * current value.
 */
#include "board/key_input.h"

#include <gtest/gtest.h>

namespace {

using board::CellKeyState;
using board::KeyAction;
using board::KeyInput;
namespace key = board::key;

// In letter mode, keys and symbols A-I stand for values 1-9 by position. Wheel mode 3 is the base
// these tests vary.
CellKeyState play_state() {
    CellKeyState state;
    state.symbols = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'};
    state.keys = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'};
    state.wheel_mode = 3;
    return state;
}

KeyAction pass(int code) {
    return {.kind = KeyAction::kPassKey, .code = code};
}
KeyAction set(int value, int code) {
    return {.kind = KeyAction::kSetValue, .code = code, .value = value};
}
const KeyAction kBeep{.kind = KeyAction::kErrorBeep};

// In letter mode, 'C' maps to its position in keys, 3. A typed symbol with no key code maps
// through symbols ('I' to 9) with code 0. Alt adds 1024 to the code and ctrl+alt adds 1536. Tab
// and shift+tab pass on as right and left, and a function key yields the empty action.
TEST(KeyInput, KeysOnAnOpenCell) {
    const struct {
        const char* name;
        KeyInput input;
        bool letter_mode;
        KeyAction expected;
    } cases[] = {
        {"digit", {.code = '7', .typed = '7'}, false, set(7, '7')},
        {"number pad", {.code = key::kNumpad0 + 3}, false, set(3, key::kNumpad0 + 3)},
        {"zero empties", {.code = '0', .typed = '0'}, false, set(0, '0')},
        {"number pad zero", {.code = key::kNumpad0}, false, set(0, key::kNumpad0)},
        {"backspace", {.code = key::kBackspace}, false, set(0, key::kBackspace)},
        {"space asks for a suggestion",
         {.code = key::kSpace, .typed = ' '},
         false,
         pass(key::kSpace)},
        {"delete", {.code = key::kDelete}, false, set(0, key::kDelete)},
        {"letter in digit mode", {.code = 'C', .typed = 'c'}, false, kBeep},
        {"symbol key in letter mode", {.code = 'C', .typed = 'c'}, true, set(3, 'C')},
        {"digit in letter mode", {.code = '4', .typed = '4'}, true, set(4, '4')},
        {"other letter in letter mode", {.code = 'Z', .typed = 'z'}, true, kBeep},
        {"typed symbol without a key", {.typed = 'I'}, true, set(9, 0)},
        {"function key", {.code = 112}, false, {}},
        {"ctrl+c", {.code = 'C', .ctrl = true}, false, pass(key::kCopy)},
        {"alt+5", {.code = '5', .alt = true}, false, pass(1024 + '5')},
        {"ctrl+alt", {.code = 'W', .ctrl = true, .alt = true}, false, pass(1536 + 'W')},
        {"arrow", {.code = key::kDown}, false, pass(key::kDown)},
        {"page up", {.code = key::kPageUp}, false, pass(key::kPageUp)},
        {"menu key", {.code = key::kMenu}, false, pass(key::kMenu)},
        {"double click", {.code = key::kDoubleClick}, false, pass(key::kDoubleClick)},
        {"tab", {.code = key::kTab}, false, pass(key::kRight)},
        {"shift+tab", {.code = key::kTab, .shift = true}, false, pass(key::kLeft)},
        {"escape", {.code = key::kEscape}, false, {.kind = KeyAction::kClose}},
    };
    for (const auto& c : cases) {
        CellKeyState state = play_state();
        // Each case starts from play_state and changes only the letter mode; the name labels a
        // failure.
        state.letter_mode = c.letter_mode;
        EXPECT_EQ(board::decide_key(c.input, state), c.expected) << c.name;
    }
}

TEST(KeyInput, LockedCellBeepsButStillHandsOnCombinations) {
    CellKeyState state = play_state();
    state.locked = true;
    // A locked cell beeps on digits, delete and space, while ctrl combinations and arrows still
    // pass through.
    EXPECT_EQ(board::decide_key({.code = '5', .typed = '5'}, state), kBeep);
    EXPECT_EQ(board::decide_key({.code = key::kDelete}, state), kBeep);
    EXPECT_EQ(board::decide_key({.code = key::kSpace, .typed = ' '}, state), kBeep);
    EXPECT_EQ(board::decide_key({.code = 'V', .ctrl = true}, state), pass(key::kPaste));
    EXPECT_EQ(board::decide_key({.code = key::kLeft}, state), pass(key::kLeft));
}

TEST(KeyInput, BusyBoardIgnoresEverything) {
    CellKeyState state = play_state();
    state.busy = true;
    // A busy board returns the empty action for any key, escape included, and for the wheel.
    EXPECT_EQ(board::decide_key({.code = '5'}, state), KeyAction{});
    EXPECT_EQ(board::decide_key({.code = key::kEscape}, state), KeyAction{});
    EXPECT_EQ(board::decide_wheel(1, state), KeyAction{});
}

TEST(KeyInput, WheelStepsTheValueCyclically) {
    CellKeyState state = play_state();
    state.wheel_mode = 2;
    state.value = 9;
    // Mode 2 cycles eleven values, with 0 for empty: 9 + 1 wraps to 0 and 0 - 1 wraps to 9. Each
    // value is set with its digit character as the code.
    EXPECT_EQ(board::decide_wheel(1, state), set(0, '0'));  // empty follows 9
    state.value = 0;
    EXPECT_EQ(board::decide_wheel(-1, state), set(9, '9'));  // 9 precedes empty
    EXPECT_EQ(board::decide_wheel(1, state), set(1, '1'));
}

// Mode 3 on a locked cell, and mode 1 with 0x2000, cycle from the current value 6. Mode 1 alone,
// and mode 3 with 0x1000 on a locked cell, give value -1. Mode 2 on a locked cell beeps and mode 0
// does nothing. The step always follows the wheel direction.
TEST(KeyInput, WheelCyclesTheHighlightWhereItCannotSetValues) {
    const struct {
        int mode;
        bool locked;
        int direction;
        KeyAction expected;
    } cases[] = {
        {3, true, 1, {.kind = KeyAction::kCycleHighlight, .value = 6, .step = 1}},
        {3, true, -1, {.kind = KeyAction::kCycleHighlight, .value = 6, .step = -1}},
        {1, false, 1, {.kind = KeyAction::kCycleHighlight, .value = -1, .step = 1}},
        {1 | 0x2000, false, 1, {.kind = KeyAction::kCycleHighlight, .value = 6, .step = 1}},
        {3 | 0x1000, true, 1, {.kind = KeyAction::kCycleHighlight, .value = -1, .step = 1}},
        {2, true, 1, kBeep},
        {0, false, 1, {}},
    };
    for (const auto& c : cases) {
        CellKeyState state = play_state();
        state.wheel_mode = c.mode;
        state.locked = c.locked;
        state.value = 6;
        EXPECT_EQ(board::decide_wheel(c.direction, state), c.expected) << "mode " << c.mode;
    }
}

}  // namespace
