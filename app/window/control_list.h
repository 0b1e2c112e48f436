// The main window's controls in their fixed order. A control's number is its
// position in this list; menus and worker messages address controls by it, so
// the list is the one place that knows them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "dialogs/language_keys.h"

namespace app::window {

enum class ControlKind { HiddenButton, Panel, Group, CheckBox, Button, Image, Progress, Text };

// The shortcut shown in a command button's tooltip.
enum class TipShortcut {
    None,
    CtrlLetter,  // "   " & BtnCtrl & "+" & letter
    Fixed,       // the fixed text in `shortcut`
};

struct ControlSpec {
    int number;
    std::string_view label;  // "?BUTTONNEW"
    ControlKind kind;
    std::string_view key;  // the key as Qt names it ("Ctrl+N", "F4"), empty for none
    std::optional<dialogs::LangKey> text;
    TipShortcut tip = TipShortcut::None;
    std::string_view shortcut;  // the letter or the fixed tooltip text
};

namespace control {
inline constexpr int kRefresh = 1;
inline constexpr int kGenerate = 2;
inline constexpr int kAddPrintQueue = 3;
inline constexpr int kHelp = 4;
inline constexpr int kAbout = 5;
inline constexpr int kGroupMarkers = 10;
inline constexpr int kShowTip = 11;
inline constexpr int kHint = 12;
inline constexpr int kSolveNext = 13;
inline constexpr int kStrikeOut0 = 14;  // 14-23: strike out digit 0-9
inline constexpr int kColourWhite = 24;
inline constexpr int kColourAqua = 25;     // 25-35: the eleven mark colours
inline constexpr int kFirstHideable = 28;  // ?BUTTONCR: the colours that give way to a low window
inline constexpr int kColourPurple = 35;
inline constexpr int kOk = 37;
inline constexpr int kProgress = 39;
inline constexpr int kLanguage = 41;
inline constexpr int kStayOnTop = 42;
inline constexpr int kSettings = 43;
inline constexpr int kHelpMenu = 44;
inline constexpr int kCopy = 45;
inline constexpr int kPaste = 46;
inline constexpr int kUndo = 47;
inline constexpr int kRedo = 48;
inline constexpr int kInfo = 49;
inline constexpr int kTest = 50;
inline constexpr int kNew = 51;
inline constexpr int kOpen = 52;
inline constexpr int kSave = 53;
inline constexpr int kPrint = 54;
inline constexpr int kTimeUsed = 55;
inline constexpr int kClose = 56;
inline constexpr int kStringInfo = 57;
inline constexpr int kCount = 57;
}  // namespace control

// All 57 controls, number 1 first.
std::span<const ControlSpec> control_list();
const ControlSpec& control_spec(int number);
// Whether a right click on the control is a command of its own; on any other
// control a right click does nothing.
bool has_right_click(int number);

// A marker button: strike-out digit (0-9) or mark colour (red + 256 green +
// 65536 blue) with its Alt letter.
struct MarkColour {
    int number;
    char letter;
    int red, green, blue;
};
std::span<const MarkColour> mark_colours();  // white, aqua ... purple: controls 24-35

}  // namespace app::window
