#include "board/view/key_map.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace board_view {
namespace {

struct KeyCase {
    int qt_key;
    bool keypad;
    int code;
};

TEST(KeyCodeOf, GivesTheBoardsCodesForDigitsLettersAndNamedKeys) {
    const KeyCase cases[] = {
        {Qt::Key_0, false, 48},
        {Qt::Key_9, false, 57},
        {Qt::Key_0, true, 96},
        {Qt::Key_7, true, 103},
        {Qt::Key_A, false, 65},
        {Qt::Key_Z, false, 90},
        {Qt::Key_Backspace, false, 8},
        {Qt::Key_Tab, false, 9},
        {Qt::Key_Escape, false, 27},
        {Qt::Key_Space, false, 32},
        {Qt::Key_PageUp, false, 33},
        {Qt::Key_PageDown, false, 34},
        {Qt::Key_End, false, 35},
        {Qt::Key_Home, false, 36},
        {Qt::Key_Left, false, 37},
        {Qt::Key_Up, false, 38},
        {Qt::Key_Right, false, 39},
        {Qt::Key_Down, false, 40},
        {Qt::Key_Delete, false, 46},
        {Qt::Key_Menu, false, 93},
        {Qt::Key_F1, false, 112},
        {Qt::Key_F4, false, 115},
        {Qt::Key_Home, true, 36},
        {Qt::Key_Plus, true, 107},
        // Punctuation has no code of its own: it is read from its character.
        // Qt's code for "!" is 33, which must not pass for Page Up.
        {Qt::Key_Exclam, false, 0},
        {Qt::Key_Plus, false, 0},
        {Qt::Key_Adiaeresis, false, 0},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(key_code_of(c.qt_key, c.keypad), c.code) << std::hex << c.qt_key;
}

TEST(TypedByte, IsTheWindows1252ByteOfThePrintableCharacter) {
    EXPECT_EQ(typed_byte("a"), 'a');
    EXPECT_EQ(typed_byte("?"), '?');
    EXPECT_EQ(typed_byte(QString(QChar(0xC4))), 0xC4);  // A with diaeresis
    EXPECT_EQ(typed_byte(""), 0);
    EXPECT_EQ(typed_byte("\x08"), 0);  // Backspace types a control character
    EXPECT_EQ(typed_byte("\x7f"), 0);
    EXPECT_EQ(typed_byte(QString(QChar(0x4E2D))), kUnmappedCharacter);  // no such byte
}

TEST(KeyInputOf, CarriesCodeTypedByteAndModifiers) {
    const QKeyEvent ctrl_c(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "\x03");
    const board::KeyInput copy = key_input_of(ctrl_c);
    EXPECT_EQ(copy.code, 'C');
    EXPECT_TRUE(copy.ctrl);
    EXPECT_FALSE(copy.alt);
    EXPECT_EQ(copy.typed, 0);

    const QKeyEvent pad(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, "5");
    EXPECT_EQ(key_input_of(pad).code, 101);
    EXPECT_EQ(key_input_of(pad).typed, '5');

    const QKeyEvent back_tab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(key_input_of(back_tab).code, board::key::kTab);
    EXPECT_TRUE(key_input_of(back_tab).shift);

    const QKeyEvent alt_3(QEvent::KeyPress, Qt::Key_3, Qt::AltModifier, "3");
    EXPECT_TRUE(key_input_of(alt_3).alt);
}

// A key as X11 reports it: its keycode and the keysym and text it typed.
QKeyEvent native_key(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 keycode, quint32 keysym,
                     const QString& text) {
    return {QEvent::KeyPress, key, modifiers, keycode, keysym, 0, text};
}

TEST(KeyInputOf, TheDigitRowGivesItsDigitsOnEveryLayout) {
    struct Case {
        QKeyEvent event;
        int code;
        std::uint8_t typed;
    };
    const Case cases[] = {
        // French: the row types "&", "é", ... "à" and the digits with Shift.
        {native_key(Qt::Key_Ampersand, {}, 10, 0x26, "&"), '1', '&'},
        {native_key(Qt::Key_Eacute, {}, 11, 0xe9, QString(QChar(0xE9))), '2', 0xE9},
        {native_key(Qt::Key_ParenLeft, {}, 18, 0x28, "("), '9', '('},
        {native_key(Qt::Key_Agrave, {}, 19, 0xe0, QString(QChar(0xE0))), '0', 0xE0},
        {native_key(Qt::Key_1, Qt::ShiftModifier, 10, 0x31, "1"), '1', '1'},
        {native_key(Qt::Key_Ampersand, Qt::ControlModifier, 10, 0x26, "&"), '1', '&'},
        // The number pad keeps its own codes; with Num Lock off it moves.
        {native_key(Qt::Key_1, Qt::KeypadModifier, 87, 0xffb1, "1"), 97, '1'},
        {native_key(Qt::Key_End, Qt::KeypadModifier, 87, 0xff9c, ""), 35, 0},
        // Keys beside the row, and a letter, are what they type.
        {native_key(Qt::Key_ParenRight, {}, 20, 0x29, ")"), 0, ')'},
        {native_key(Qt::Key_A, {}, 24, 0x61, "a"), 'A', 'a'},
        // Without a keycode (an input method, a synthetic key) the character counts.
        {native_key(Qt::Key_Ampersand, {}, 0, 0, "&"), 0, '&'},
    };
    for (const Case& c : cases) {
        const board::KeyInput input = key_input_of(c.event);
        EXPECT_EQ(input.code, c.code) << c.event.nativeScanCode() << " " << c.event.key();
        EXPECT_EQ(input.typed, c.typed) << c.event.nativeScanCode() << " " << c.event.key();
    }
}

}  // namespace
}  // namespace board_view
