// What a key or a wheel notch on a cell does, decided from the key, its
// modifiers and the board's state alone. The board applies the result.
#pragma once

#include <cstdint>

#include "board/symbols.h"

namespace board {

// Key codes (the main window's numbering). Combinations add kAltKey and/or
// kCtrlKey; Ctrl+C is 579, Ctrl+V 598.
namespace key {
inline constexpr int kDoubleClick = 5;
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
inline constexpr int k0 = 48;  // "0".."9" are 48..57, "A".."Z" 65..90
inline constexpr int kMenu = 93;
inline constexpr int kNumpad0 = 96;  // number pad 0..9 are 96..105
inline constexpr int kRightClick = 130;
inline constexpr int kCtrlKey = 512;
inline constexpr int kAltKey = 1024;
inline constexpr int kCopy = kCtrlKey + 'C';
inline constexpr int kPaste = kCtrlKey + 'V';
}  // namespace key

struct KeyInput {
    int code = 0;            // key code without modifiers, 0 = none
    std::uint8_t typed = 0;  // the character the key typed, 0 = none
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The board's state as far as a key on a cell depends on it.
struct CellKeyState {
    bool busy = false;
    bool locked = false;
    bool letter_mode = false;
    int value = 0;       // the cell's value as a digit (0 = empty)
    int wheel_mode = 0;  // option MouseWheel: bit 0 colour, bit 1 value
    Symbols symbols{};
    SymbolKeys keys{};
};

struct KeyAction {
    enum Kind : std::uint8_t {
        kNothing,
        kPassKey,  // hand `code` to the main window
        kClose,    // ask the main window to close
        kErrorBeep,
        kSetValue,        // set the cell to `value`, then notify the board with `code`
        kCycleHighlight,  // step the highlight: `step` +1 up / -1 down, from `value` (-1 = last)
    };
    Kind kind = kNothing;
    int code = 0;
    int value = 0;
    int step = 0;

    friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

KeyAction decide_key(const KeyInput& input, const CellKeyState& state);
// One notch: direction > 0 towards the user (steps up), < 0 away from the user.
KeyAction decide_wheel(int direction, const CellKeyState& state);

}  // namespace board
