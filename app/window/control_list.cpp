/*
 * Holds the window's fixed control table and mark-colour table as constexpr arrays and serves them
 * as spans and lookups. A control's number is its 1-based position in kControls, which is checked
 * at compile time, and control_spec depends on that for indexing. Colour buttons and colour rows
 * appear in the same order, which mark_colour_of_button depends on.
 */
#include "app/window/control_list.h"

#include <array>

namespace app::window {

namespace {

using dialogs::LangKey;
using enum ControlKind;

// Fields are filled in declaration order. The defaults give no key, no language text and no tip
// shortcut.
constexpr ControlSpec spec(int number, std::string_view label, ControlKind kind,
                           std::string_view key = {}, std::optional<LangKey> text = {},
                           TipShortcut tip = TipShortcut::None, std::string_view shortcut = {}) {
    return {number, label, kind, key, text, tip, shortcut};
}

// A button with no key, only its tip text.
constexpr ControlSpec marker(int number, std::string_view label, LangKey tip) {
    return spec(number, label, Button, {}, tip);
}

// Each row gives the number, the object name, the kind, the key, the language text, how the tip
// names a shortcut, and that shortcut's text. A CtrlLetter tip takes just the letter, while a
// Fixed tip takes its text as written.
constexpr std::array<ControlSpec, control::kCount> kControls = {{
    spec(1, "?BUTTONREFRESH", HiddenButton, "F5", LangKey::BtnRefresh),
    spec(2, "?BUTTONGENERATE", HiddenButton, "F4"),
    spec(3, "?BUTTONADDPRNQUE", HiddenButton, "Ctrl+Q", LangKey::BtnAdd),
    spec(4, "?BUTTONHELP", HiddenButton, "F1", LangKey::BtnHelp),
    spec(5, "?BUTTONABOUT", HiddenButton, {}, LangKey::BtnAbout),
    spec(6, "?PANEL1", Panel),
    spec(7, "?PANEL2", Panel),
    spec(8, "?BOX1", Panel),
    spec(9, "?GROUPVALUES", Group),
    spec(10, "?GROUPMARKBTN", Group),
    spec(11, "?SHOWTIP", CheckBox, "Ctrl+I", LangKey::BtnShowCandidates, TipShortcut::CtrlLetter,
         "I"),
    spec(12, "?BUTTONHINT", Button, "Ctrl+H", LangKey::BtnHint, TipShortcut::CtrlLetter, "H"),
    spec(13, "?BUTTONSOLVENEXT", Button, "Ctrl+G", LangKey::BtnSolveNext, TipShortcut::CtrlLetter,
         "G"),
    marker(14, "?BUTTONCR0", LangKey::BtnRemoveStrikeout),
    marker(15, "?BUTTONCR1", LangKey::BtnStrikeout),
    marker(16, "?BUTTONCR2", LangKey::BtnStrikeout),
    marker(17, "?BUTTONCR3", LangKey::BtnStrikeout),
    marker(18, "?BUTTONCR4", LangKey::BtnStrikeout),
    marker(19, "?BUTTONCR5", LangKey::BtnStrikeout),
    marker(20, "?BUTTONCR6", LangKey::BtnStrikeout),
    marker(21, "?BUTTONCR7", LangKey::BtnStrikeout),
    marker(22, "?BUTTONCR8", LangKey::BtnStrikeout),
    marker(23, "?BUTTONCR9", LangKey::BtnStrikeout),
    marker(24, "?BUTTONCW", LangKey::BtnUnmarkField),
    marker(25, "?BUTTONCA", LangKey::BtnMarkField),
    marker(26, "?BUTTONCF", LangKey::BtnMarkField),
    marker(27, "?BUTTONCL", LangKey::BtnMarkField),
    marker(28, "?BUTTONCR", LangKey::BtnMarkField),
    marker(29, "?BUTTONCY", LangKey::BtnMarkField),
    marker(30, "?BUTTONCS", LangKey::BtnMarkField),
    marker(31, "?BUTTONCB", LangKey::BtnMarkField),
    marker(32, "?BUTTONCG", LangKey::BtnMarkField),
    marker(33, "?BUTTONCM", LangKey::BtnMarkField),
    marker(34, "?BUTTONCO", LangKey::BtnMarkField),
    marker(35, "?BUTTONCP", LangKey::BtnMarkField),
    spec(36, "?GROUPBTN", Group),
    spec(37, "?OKBUTTON", Button, "Ctrl+Return", LangKey::BtnSolve),
    spec(38, "?IMAGEBTNS", Image),
    spec(39, "?LOC:PROGRESS", Progress),
    spec(40, "?PANEL3", Panel),
    spec(41, "?BUTTONOPTION", Button, "F7", LangKey::BtnLanguage),
    spec(42, "?LOC:STAYONTOP", CheckBox, {}, LangKey::AlwaysOnTop),
    spec(43, "?BUTTONSETTINGS", Button, "F8", LangKey::Preferences),
    spec(44, "?BUTTONMENUHELP", Button, "F9", LangKey::BtnHelp),
    spec(45, "?BUTTONCOPY", Button, "Ctrl+C", LangKey::ItemCopy, TipShortcut::CtrlLetter, "C"),
    spec(46, "?BUTTONPASTE", Button, "Ctrl+V", LangKey::ItemPaste, TipShortcut::CtrlLetter, "V"),
    spec(47, "?BUTTONUNDO", Button, "Ctrl+Z", LangKey::BtnUndo, TipShortcut::CtrlLetter, "Z"),
    spec(48, "?BUTTONREDO", Button, "Ctrl+Y", LangKey::BtnRedo, TipShortcut::CtrlLetter, "Y"),
    spec(49, "?BUTTONINFO", Button, "F3", LangKey::Information, TipShortcut::Fixed, "   F3"),
    spec(50, "?BUTTONTEST", Button, "Ctrl+T", LangKey::BtnTest, TipShortcut::CtrlLetter, "T"),
    spec(51, "?BUTTONNEW", Button, "Ctrl+N", LangKey::BtnNew, TipShortcut::CtrlLetter, "N"),
    spec(52, "?BUTTONOPEN", Button, "Ctrl+O", LangKey::BtnOpen, TipShortcut::CtrlLetter, "O"),
    spec(53, "?BUTTONSAVE", Button, "Ctrl+S", LangKey::BtnSave, TipShortcut::CtrlLetter, "S"),
    spec(54, "?BUTTONPRINT", Button, "Ctrl+P", LangKey::BtnPrint, TipShortcut::CtrlLetter, "P"),
    spec(55, "?TIMEUSED", Text),
    spec(56, "?CLOSEBUTTON", Button, "Alt+F4", LangKey::BtnClose, TipShortcut::Fixed, "   Alt+F4"),
    spec(57, "?STRINGINFO", Text),
}};

// Runs at compile time, so a skipped or reordered row stops the build through the static_assert
// below instead of making control_spec return the wrong control.
constexpr bool numbered_in_order() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (kControls[i].number != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(numbered_in_order(), "a control's number is its position in the list");

// The first field of each row matches the colour buttons' numbers 24-35, followed by the Alt
// letter and then red, green and blue. White packs to 16777215.
constexpr std::array<MarkColour, 12> kMarkColours = {{
    {24, 'W', 255, 255, 255},
    {25, 'A', 0, 255, 255},
    {26, 'F', 255, 0, 255},
    {27, 'L', 0, 255, 0},
    {28, 'R', 255, 0, 0},
    {29, 'Y', 255, 255, 0},
    {30, 'S', 192, 192, 192},
    {31, 'B', 68, 85, 255},
    {32, 'G', 51, 192, 51},
    {33, 'M', 205, 133, 63},
    {34, 'O', 255, 192, 0},
    {35, 'P', 192, 192, 255},
}};

}  // namespace

std::span<const ControlSpec> control_list() {
    return kControls;
}

const ControlSpec& control_spec(int number) {
    // at() throws std::out_of_range for a number outside the table instead of reading past it.
    return kControls.at(static_cast<std::size_t>(number - 1));
}

// The six commands listed and every colour button from white to purple report right clicks. All
// other controls do not.
bool has_right_click(int number) {
    switch (number) {
        case control::kSolveNext:
        case control::kCopy:
        case control::kInfo:
        case control::kTest:
        case control::kNew:
        case control::kPrint:
            return true;
        default:
            return number >= control::kColourWhite && number <= control::kColourPurple;
    }
}

std::span<const MarkColour> mark_colours() {
    // The span views a constexpr table with static storage, so it stays valid for the whole run.
    return kMarkColours;
}

}  // namespace app::window
