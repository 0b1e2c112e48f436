#include "board/view/key_map.h"

#include <QKeyEvent>

#include "runtime/text_codec.h"

namespace board_view {

namespace {

struct NamedKey {
    int qt_key;
    int code;
};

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

constexpr int kF1 = 112;

}  // namespace

int key_code_of(int qt_key, bool keypad) {
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return (keypad ? board::key::kNumpad0 : board::key::k0) + (qt_key - Qt::Key_0);
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return 'A' + (qt_key - Qt::Key_A);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return kF1 + (qt_key - Qt::Key_F1);
    if (keypad)
        for (const NamedKey& named : kKeypadOperators)
            if (named.qt_key == qt_key) return named.code;
    for (const NamedKey& named : kNamedKeys)
        if (named.qt_key == qt_key) return named.code;
    return 0;
}

std::uint8_t typed_byte(const QString& text) {
    if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7F) return 0;
    const std::string bytes = runtime::to_1252(text);
    if (bytes.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(bytes.front());
    return byte == '?' && text.front() != u'?' ? kUnmappedCharacter : byte;
}

board::KeyInput key_input_of(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    board::KeyInput input;
    input.code = key_code_of(event.key(), modifiers.testFlag(Qt::KeypadModifier));
    input.typed = typed_byte(event.text());
    input.shift = modifiers.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
    input.ctrl = modifiers.testFlag(Qt::ControlModifier);
    input.alt = modifiers.testFlag(Qt::AltModifier);
    return input;
}

}  // namespace board_view
