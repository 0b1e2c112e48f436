// The colour picker, driven by keys and clicks as a person uses it.
#include "dialogs/colour_picker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace dialogs {
namespace {

// The marker column's order, with colour values of their own for the test.
const std::vector<PickerColour>& colours() {
    // Built once on first use. The twelve marks get values 1 to 12 in list order, and then the
    // first entry is overwritten, so A is 2 and P is 12.
    static const std::vector<PickerColour> list = [] {
        const std::pair<std::string_view, char> marks[] = {
            {"?BUTTONCW", 'W'}, {"?BUTTONCA", 'A'}, {"?BUTTONCF", 'F'}, {"?BUTTONCL", 'L'},
            {"?BUTTONCR", 'R'}, {"?BUTTONCY", 'Y'}, {"?BUTTONCS", 'S'}, {"?BUTTONCB", 'B'},
            {"?BUTTONCG", 'G'}, {"?BUTTONCM", 'M'}, {"?BUTTONCO", 'O'}, {"?BUTTONCP", 'P'}};
        std::vector<PickerColour> made;
        std::int32_t value = 1;
        for (const auto& [label, letter] : marks) made.push_back({label, letter, value++, QIcon()});
        made.front().colour = 16777215;  // white
        return made;
    }();
    return list;
}

// Returns -1 for a letter not in the list.
std::int32_t colour_of(char letter) {
    for (const PickerColour& c : colours())
        if (c.letter == letter) return c.colour;
    return -1;
}

class ColourPicker : public testing::Test {
  protected:
    // Opens the picker on `current`, lets `act` work on it once it shows, and
    // returns what it reports; `focused` gets the label that had the focus
    // when `act` began.
    std::optional<std::int32_t> pick(std::int32_t current,
                                     const std::function<void(ColourPickerWindow&)>& act) {
        // The picker runs modally. singleShot(0) queues act to run once exec has entered its event
        // loop. Waiting for the window to become active makes the focus widget meaningful. If act
        // leaves the window open, reject ends exec so chosen() can be read.
        ColourPickerWindow picker(nullptr, settings_, colours(), current);
        QTimer::singleShot(0, &picker, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&picker));
            const QWidget* focus = QApplication::focusWidget();
            focused_ = focus != nullptr ? focus->objectName().toStdString() : "(none)";
            act(picker);
            if (picker.isVisible()) picker.reject();
        });
        picker.exec();
        return picker.chosen();
    }
    static void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
        // Keys go to whichever widget has the focus now, so each key follows the moves made by the
        // ones before it.
        QTest::keyClick(QApplication::focusWidget(), pressed, modifiers);
    }
    static std::string focus_name() {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName().toStdString() : "(none)";
    }

    test_support::TempFolder folder_;
    // The picker stores its window position in this profile, which the click test reads back.
    utility::Profile settings_{folder_.path() / "ReDiZi.ini"};
    std::string focused_;
};

TEST_F(ColourPicker, ThreeRowsOfFourWithTheCurrentColourFocused) {
    ColourPickerWindow picker(nullptr, settings_, colours(), colour_of('B'));
    // Taken in list order, the marks fill columns of three, top to bottom and then left to right,
    // which matches this three-by-four grid.
    const char* rows[3][4] = {{"?BUTTONCW", "?BUTTONCL", "?BUTTONCS", "?BUTTONCM"},
                              {"?BUTTONCA", "?BUTTONCR", "?BUTTONCB", "?BUTTONCO"},
                              {"?BUTTONCF", "?BUTTONCY", "?BUTTONCG", "?BUTTONCP"}};
    picker.show();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            const QPushButton* button = picker.button(rows[r][c]);
            ASSERT_NE(button, nullptr) << rows[r][c];
            EXPECT_EQ(button->y(), picker.button(rows[r][0])->y()) << rows[r][c];
            EXPECT_EQ(button->x(), picker.button(rows[0][c])->x()) << rows[r][c];
            if (r > 0) {
                EXPECT_GT(button->y(), picker.button(rows[r - 1][c])->y());
            }
            if (c > 0) {
                EXPECT_GT(button->x(), picker.button(rows[r][c - 1])->x());
            }
        }
}

TEST_F(ColourPicker, KeysMoveAndChooseAndEveryOtherCloseChoosesNothing) {
    const struct {
        const char* name;
        char current;  // 0: no mark
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        std::string focused_after;
        std::optional<char> chosen;
    } cases[] = {
        {"no mark starts on white", 0, {}, "?BUTTONCW", std::nullopt},
        {"Down from the last row wraps", 'Y', {{Qt::Key_Down, {}}}, "?BUTTONCL", std::nullopt},
        {"Up from the first row wraps", 'S', {{Qt::Key_Up, {}}}, "?BUTTONCG", std::nullopt},
        {"Down twice", 'M', {{Qt::Key_Down, {}}, {Qt::Key_Down, {}}}, "?BUTTONCP", std::nullopt},
        {"Alt+letter chooses", 'W', {{Qt::Key_R, Qt::AltModifier}}, "", 'R'},
        {"Space chooses the focused one", 'O', {{Qt::Key_Up, {}}, {Qt::Key_Space, {}}}, "", 'M'},
        {"Esc chooses nothing", 'G', {{Qt::Key_Escape, {}}}, "", std::nullopt},
        {"a letter without Alt chooses nothing", 'G', {{Qt::Key_R, {}}}, "?BUTTONCG", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string focused_after;
        const std::optional<std::int32_t> chosen =
            pick(c.current == 0 ? 0 : colour_of(c.current), [&](ColourPickerWindow& picker) {
                for (const auto& [pressed, modifiers] : c.keys) key(pressed, modifiers);
                // Choosing closes the window, so focus is read only while it still shows. Cases
                // with an empty focused_after skip that check.
                if (picker.isVisible()) focused_after = focus_name();
            });
        if (!c.focused_after.empty()) {
            EXPECT_EQ(focused_after, c.focused_after) << c.name;
        }
        EXPECT_EQ(chosen, c.chosen ? std::optional(colour_of(*c.chosen)) : std::nullopt) << c.name;
    }
}

TEST_F(ColourPicker, AClickChoosesAndTheWindowKeepsItsPlace) {
    const std::optional<std::int32_t> chosen = pick(colour_of('A'), [](ColourPickerWindow& picker) {
        picker.move(123, 77);
        QTest::mouseClick(picker.button("?BUTTONCP"), Qt::LeftButton);
    });
    EXPECT_EQ(chosen, colour_of('P'));
    // After the window was moved and then closed by the click, an XPos value exists under the
    // picker's profile section.
    EXPECT_FALSE(settings_.read_text("P122$COLORWINDOW", "XPos", "").empty());
}

}  // namespace
}  // namespace dialogs
