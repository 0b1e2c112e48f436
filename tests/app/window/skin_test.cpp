/*
 * Tests popup_menu_look, the menu look each skin gives, under two application styles. With the
 * desktop style and a dark palette no skin sets a menu background and the shown menu stays dark.
 * With the "Windows" style every skin's look takes its menu background from skin_colours.
 * menu_colour shows a real help menu in a skin's look, saves a picture of it and samples one
 * pixel, and the fixture puts style and palette back after each case.
 */
#include "app/window/skin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPalette>
#include <QStyle>

#include "runtime/menu_text.h"

namespace app::window {
namespace {

// Puts the application's style and palette back after each case.
class PopupMenuLook : public ::testing::Test {
  protected:
    // Style name and palette are saved at construction and restored in the destructor, so a case's
    // setStyle or setPalette does not carry into later tests.
    PopupMenuLook() : style_(QApplication::style()->name()), palette_(QApplication::palette()) {}
    ~PopupMenuLook() override {
        QApplication::setStyle(style_);
        QApplication::setPalette(palette_);
    }

    // A help menu in `skin`'s look as the screen shows it: the colour below
    // the last item, inside the frame.
    static QColor menu_colour(SkinKind skin, const char* screenshot_name) {
        QMenu menu;
        // The menu text gives three items, a separator and a checked item, so the menu is tall
        // enough to sample below its last item.
        runtime::fill_menu(menu, runtime::parse_menu_text("Help\tF1|FAQ|-|+English"),
                           popup_menu_look(skin));
        menu.popup(QPoint(40, 40));
        // Events are handled so the menu is laid out and painted before the grab.
        QApplication::processEvents();
        const QImage image = menu.grab().toImage();
        menu.hide();
        QDir().mkpath(REDIZI_SCREENSHOT_DIR);
        image.save(QStringLiteral(REDIZI_SCREENSHOT_DIR "/%1.png").arg(screenshot_name));
        // Sampled at the middle, four pixels above the bottom edge: below the last item but inside
        // the frame.
        return image.pixelColor(image.width() / 2, image.height() - 4);
    }

  private:
    QString style_;
    QPalette palette_;
};

TEST_F(PopupMenuLook, TheDesktopStyleKeepsItsOwnDarkMenus) {
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(40, 40, 44));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    // An invalid background is how the look says the menu keeps the style's own colours.
    for (const SkinKind skin :
         {SkinKind::Blue, SkinKind::DarkBlue, SkinKind::Brown, SkinKind::Grey})
        EXPECT_FALSE(popup_menu_look(skin).background.isValid());
    // The grabbed menu must stay dark, at a lightness below 80.
    EXPECT_LT(menu_colour(SkinKind::Blue, "menu_dark_desktop").lightness(), 80);
}

TEST_F(PopupMenuLook, TheClassicLookPaintsMenusInTheSkin) {
    QApplication::setStyle(QStringLiteral("Windows"));
    for (const SkinKind skin :
         {SkinKind::Blue, SkinKind::DarkBlue, SkinKind::Brown, SkinKind::Grey})
        EXPECT_EQ(popup_menu_look(skin).background, skin_colours(skin).menu_background);
    // The painted pixel must equal the Brown skin's menu colour exactly.
    EXPECT_EQ(menu_colour(SkinKind::Brown, "menu_classic_brown_skin"), QColor(192, 96, 64));
}

}  // namespace
}  // namespace app::window
