// ApplySkin over a small window holding one control of each kind it treats.
#include "dialogs/apply_skin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include "dialogs/skin.h"

namespace dialogs {
namespace {

// A dialog holding a label, a check box, a radio button, an icon-only push button, a text push
// button, an icon button with its own cross cursor and a combo box, one of each kind of control
// the tests check.
class ApplySkinTest : public testing::Test {
  protected:
    ApplySkinTest() {
        window_.resize(220, 160);
        label_ = new QLabel(QStringLiteral("Label"), &window_);
        check_ = new QCheckBox(QStringLiteral("Check"), &window_);
        radio_ = new QRadioButton(QStringLiteral("Radio"), &window_);
        icon_button_ = new QPushButton(&window_);
        icon_button_->setIcon(window_.style()->standardIcon(QStyle::SP_DialogOkButton));
        text_button_ = new QPushButton(QStringLiteral("Text"), &window_);
        own_cursor_ = new QPushButton(&window_);
        own_cursor_->setIcon(icon_button_->icon());
        own_cursor_->setCursor(Qt::CrossCursor);
        list_ = new QComboBox(&window_);
        // Every child gets the tooltip "tip", so the tooltip test has something to suppress.
        for (QWidget* control : window_.findChildren<QWidget*>()) control->setToolTip("tip");
    }
    // current_skin and skin_options are shared state returned by reference; resetting them here
    // keeps one test's skin from leaking into the next.
    ~ApplySkinTest() override {
        current_skin() = {};
        skin_options() = {};
    }

    // The application palette's text colour for a label: the colour expected when the skin sets
    // none.
    QColor system_text() const { return QApplication::palette(label_).color(QPalette::WindowText); }

    QDialog window_;
    QLabel* label_;
    QCheckBox* check_;
    QRadioButton* radio_;
    QPushButton* icon_button_;
    QPushButton* text_button_;
    QPushButton* own_cursor_;
    QComboBox* list_;
};

TEST_F(ApplySkinTest, TextColourFollowsTheSkinAndFontColorOfOneOrMoreWins) {
    struct Case {
        std::string_view image;
        std::int32_t font_colour;
        // nullopt stands for the system colour given by system_text.
        std::optional<QColor> text;  // none: the system's
    };
    // Some skin images set white text, while other names, unknown ones included, leave the system
    // colour. A font_colour of one or more overrides the skin, read as red plus 256 times green
    // plus 65536 times blue, so 0x804000 gives red 0, green 0x40 and blue 0x80; 0 and -1 leave the
    // skin's choice.
    const Case cases[] = {
        {"~blue.gif", -1, std::nullopt},
        {"~index_15.gif", -1, QColor(Qt::white)},
        {"~backgrn2.bmp", -1, QColor(Qt::white)},
        {"~grey.bmp", -1, std::nullopt},
        {"~something.png", -1, std::nullopt},            // shown as grey
        {"~index_15.gif", 0x0000FF, QColor(255, 0, 0)},  // red + 256 green + 65536 blue
        {"~blue.gif", 0x804000, QColor(0, 0x40, 0x80)},
        {"~index_15.gif", 0, QColor(Qt::white)},  // 0 does not win
    };
    for (const Case& c : cases) {
        set_current_skin(c.image);
        skin_options().font_colour = c.font_colour;
        ApplySkin(window_);
        const QColor expected = c.text.value_or(system_text());
        // Labels, check boxes and radios are checked on WindowText, the text button on ButtonText,
        // and the label must not be made to fill its own background.
        for (QWidget* control : {static_cast<QWidget*>(label_), static_cast<QWidget*>(check_),
                                 static_cast<QWidget*>(radio_)})
            EXPECT_EQ(control->palette().color(QPalette::WindowText), expected)
                << c.image << " " << c.font_colour << " " << control->metaObject()->className();
        EXPECT_EQ(text_button_->palette().color(QPalette::ButtonText), expected) << c.image;
        EXPECT_FALSE(label_->autoFillBackground());
    }
}

TEST_F(ApplySkinTest, TheWallpaperIsTheSkinsAndStaysAfterTheValuesChange) {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    const auto corner = [this] {
        // Samples the painted background near the bottom middle of a grab of the shown window.
        return window_.grab().toImage().pixelColor(window_.width() / 2, window_.height() - 20);
    };
    set_current_skin("~index_15.gif");
    ApplySkin(window_);
    const QColor dark_blue = corner();
    set_current_skin("~grey.bmp");
    // Changing the current skin alone repaints nothing; only the next ApplySkin brings the new
    // wallpaper.
    EXPECT_EQ(corner(), dark_blue) << "a window keeps the skin it was painted with";
    ApplySkin(window_);
    const QColor grey = corner();
    EXPECT_NE(grey, dark_blue);
    // The first skin must read as dark and the second as light and neutral, with equal red and
    // blue.
    EXPECT_LT(dark_blue.lightness(), 110);
    EXPECT_GT(grey.lightness(), 180);
    EXPECT_EQ(grey.red(), grey.blue());
}

TEST_F(ApplySkinTest, CursorsGoToCheckBoxesRadiosAndFlatIconButtonsWithoutTheirOwn) {
    // With false, buttons stay raised and no cursor is set. With true, check boxes, radios and
    // icon-only buttons get the pointing hand, and icon buttons turn flat. A text button, a label
    // and a button with its own cursor are left alone.
    ApplySkin(window_, nullptr, false);
    EXPECT_FALSE(icon_button_->isFlat());
    EXPECT_FALSE(check_->testAttribute(Qt::WA_SetCursor));

    ApplySkin(window_, nullptr, true);
    EXPECT_TRUE(icon_button_->isFlat());
    EXPECT_EQ(icon_button_->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(check_->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(radio_->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(text_button_->isFlat());
    EXPECT_FALSE(text_button_->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(own_cursor_->cursor().shape(), Qt::CrossCursor);
    EXPECT_FALSE(label_->testAttribute(Qt::WA_SetCursor));
}

TEST_F(ApplySkinTest, OneControlAloneIsTreated) {
    set_current_skin("~backgrn2.bmp");
    // A non-null control limits the treatment to it: the label's colour and the radio's cursor
    // stay as they were.
    ApplySkin(window_, check_, true);
    EXPECT_EQ(check_->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(check_->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label_->palette().color(QPalette::WindowText), system_text());
    EXPECT_FALSE(radio_->testAttribute(Qt::WA_SetCursor));
}

TEST_F(ApplySkinTest, DisabledButtonsKeepADimmerTextInEverySkin) {
    text_button_->setEnabled(false);
    // In each skin a disabled button's text must differ from its active text, so disabled buttons
    // stay visibly dimmer.
    for (const char* image : {"~blue.gif", "~index_15.gif"}) {
        set_current_skin(image);
        ApplySkin(window_);
        const QPalette& palette = text_button_->palette();
        EXPECT_NE(palette.color(QPalette::Disabled, QPalette::ButtonText),
                  palette.color(QPalette::Active, QPalette::ButtonText))
            << image;
    }
}

TEST_F(ApplySkinTest, NoTooltipsWhileShowTipIsOff) {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    // Hides any tooltip and waits up to two seconds for it to go, then sends a tooltip help event
    // to the label and reports whether a tooltip appeared.
    const auto ask_for_tip = [this] {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label_->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label_, &help);
        return QToolTip::isVisible();
    };
    skin_options().show_tips = true;
    ApplySkin(window_);
    EXPECT_TRUE(ask_for_tip());
    skin_options().show_tips = false;
    ApplySkin(window_);
    EXPECT_FALSE(ask_for_tip());
    // Hides the last tooltip so none stays on screen after this test.
    QToolTip::hideText();
}

TEST_F(ApplySkinTest, ListsGetTheListColoursOrTheSystems) {
    // In the red-plus-256-green encoding, 0x00FFFF is full red and green, which is yellow; -1
    // returns the list to the application palette's Base colour.
    skin_options().list_fill = 0x00FFFF;  // yellow
    ApplySkin(window_);
    EXPECT_EQ(list_->palette().color(QPalette::Base), QColor(Qt::yellow));
    skin_options().list_fill = -1;
    ApplySkin(window_);
    EXPECT_EQ(list_->palette().color(QPalette::Base),
              QApplication::palette(list_).color(QPalette::Base));
}

}  // namespace
}  // namespace dialogs
