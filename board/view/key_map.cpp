/*
 * Translates Qt key events into the board's KeyInput: a key code, the typed byte and the Shift,
 * Ctrl and Alt states. key_code_of maps Qt key values through arithmetic ranges and two lookup
 * tables. key_input_of then overrides the code with the physical digit-row digit when the platform
 * gives a scan code. typed_byte reduces the event's text to one Windows-1252 byte, so characters
 * with no code still reach the board. asks_for_cell_menu is a separate test on the raw event.
 */
#include "board/view/key_map.h"

#include <QKeyEvent>

#include "runtime/text_codec.h"

namespace board_view {

namespace {

struct NamedKey {
    int qt_key;
    int code;
};

// Return and Enter share one code, and Tab and Backtab share kTab. key_input_of tells Backtab
// apart by setting shift.
constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Backspace, board::key::kBackspace},
    {Qt::Key_Tab, board::key::kTab},
    {Qt::Key_Backtab, board::key::kTab},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Escape, board::key::kEscape},
    {Qt::Key_Space, board::key::kSpace},
    {Qt::Key_PageUp, board::key::kPageUp},
    {Qt::Key_PageDown, board::key::kPageDown},
    {Qt::Key_End, board::key::kEnd},
    {Qt::Key_Home, board::key::kHome},
    {Qt::Key_Left, board::key::kLeft},
    {Qt::Key_Up, board::key::kUp},
    {Qt::Key_Right, board::key::kRight},
    {Qt::Key_Down, board::key::kDown},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, board::key::kDelete},
    {Qt::Key_Menu, board::key::kMenu},
};

// The number pad's operators: multiply, add, subtract, decimal, divide.
constexpr NamedKey kKeypadOperators[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

// F-keys are numbered on from this code: F1 gives 112, F2 113, and so on up to F24.
constexpr int kF1 = 112;

// The keys of the digit row by their keycodes, as X11 and Wayland number
// them: "1".."9" are 10..18 and "0" is 19 on every layout.
constexpr quint32 kDigitRowOne = 10;
constexpr quint32 kDigitRowZero = 19;

}  // namespace

int digit_row_code(quint32 native_scan_code) {
    if (native_scan_code < kDigitRowOne || native_scan_code > kDigitRowZero) return 0;
    // The range test returns 0 for every other key and for a scan code of 0. Inside it, scan 10
    // gives k0+1, 18 gives k0+9, and 19 gives (19-10+1)%10 = 0, that is k0.
    return board::key::k0 + static_cast<int>((native_scan_code - kDigitRowOne + 1) % 10);
}

int key_code_of(int qt_key, bool keypad) {
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return (keypad ? board::key::kNumpad0 : board::key::k0) + (qt_key - Qt::Key_0);
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return 'A' + (qt_key - Qt::Key_A);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return kF1 + (qt_key - Qt::Key_F1);
    // The operator table is consulted only with the keypad modifier. The main keyboard's plus or
    // slash gives 0 here, and the key is then known by its typed byte.
    if (keypad)
        for (const NamedKey& named : kKeypadOperators)
            if (named.qt_key == qt_key) return named.code;
    for (const NamedKey& named : kNamedKeys)
        if (named.qt_key == qt_key) return named.code;
    return 0;
}

std::uint8_t typed_byte(const QString& text) {
    // Only the first character counts. Control characters below 0x20 and DEL give 0, so keys such
    // as Return or Escape are left to their codes.
    if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7F) return 0;
    const std::string bytes = runtime::to_1252(text);
    if (bytes.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(bytes.front());
    return byte == '?' && text.front() != u'?' ? kUnmappedCharacter : byte;
}

board::KeyInput key_input_of(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    board::KeyInput input;
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    input.code = key_code_of(event.key(), keypad);
    // A digit-row key is its digit whatever it types: French, Belgian and
    // Czech layouts put the digits on the shifted level of the row.
    if (!keypad)
        if (const int digit = digit_row_code(event.nativeScanCode()); digit != 0)
            input.code = digit;
    input.typed = typed_byte(event.text());
    // Shift+Tab can arrive as Backtab, possibly without the Shift flag, so Backtab alone counts as
    // shifted.
    input.shift = modifiers.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
    input.ctrl = modifiers.testFlag(Qt::ControlModifier);
    input.alt = modifiers.testFlag(Qt::AltModifier);
    return input;
}

bool asks_for_cell_menu(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Menu) return true;
    // The keypad flag is masked off so it cannot spoil the exact comparison. Ctrl+Shift+F10 still
    // does not ask for the menu.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
}

}  // namespace board_view
