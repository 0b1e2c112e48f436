/*
 * Tests fill_menu, which turns a parsed menu text into QActions in a QMenu. It attaches item
 * numbers that menu_item_number reads back. Markers become disabled, checked or checkable actions,
 * and runs marked [FONT=face] are drawn in that face. shown pops the menu up, grabs it as an image
 * and saves it, so drawing can be compared pixel by pixel. A MenuLook's colour fills the menu's
 * background.
 */
#include "runtime/menu_builder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QString>
#include <string>

#include "runtime/text_codec.h"

namespace runtime {
namespace {

// Parses and fills in one step; look defaults to an empty MenuLook.
void filled_menu(QMenu& menu, const std::string& text, const MenuLook& look = {}) {
    fill_menu(menu, parse_menu_text(text), look);
}

// The menu as shown on the screen.
QImage shown(QMenu& menu, const char* screenshot_name) {
    // Pops the menu up and processes events so grab draws the laid-out menu as it appears on
    // screen.
    menu.popup(QPoint(40, 40));
    QApplication::processEvents();
    const QImage image = menu.grab().toImage();
    menu.hide();
    // Screenshots sharing a name overwrite each other, so only the last one is kept.
    QDir().mkpath(REDIZI_SCREENSHOT_DIR);
    image.save(QStringLiteral(REDIZI_SCREENSHOT_DIR "/%1.png").arg(screenshot_name));
    return image;
}

TEST(MenuBuilder, ItemsCarryTheirMarksShortcutsAndNumbers) {
    QMenu menu;
    // Separators and the submenu title get 0; the items are numbered Empty 1, Level 1 2, Level 2
    // 3, Place 4, Restore 5, Mark 6, Edit 7.
    filled_menu(menu, "Empty|-|~Level 1|+Level 2\tF4|-Place|Orig{~Restore|+Mark|-|Edit}");
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 6);

    EXPECT_EQ(actions[0]->text(), "Empty");
    EXPECT_EQ(menu_item_number(actions[0]), 1);
    EXPECT_FALSE(actions[0]->isCheckable());
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(menu_item_number(actions[1]), 0);
    EXPECT_FALSE(actions[2]->isEnabled());
    EXPECT_EQ(menu_item_number(actions[2]), 2);
    // The shortcut after the tab stays in the action's text.
    EXPECT_EQ(actions[3]->text(), "Level 2\tF4");
    EXPECT_TRUE(actions[3]->isChecked());
    // The "-" marker gives a checkable item that starts unchecked.
    EXPECT_TRUE(actions[4]->isCheckable());
    EXPECT_FALSE(actions[4]->isChecked());

    QMenu* submenu = actions[5]->menu();
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(actions[5]->text(), "Orig");
    EXPECT_EQ(menu_item_number(actions[5]), 0);
    const QList<QAction*> inner = submenu->actions();
    ASSERT_EQ(inner.size(), 4);
    EXPECT_FALSE(inner[0]->isEnabled());
    EXPECT_EQ(menu_item_number(inner[0]), 5);
    EXPECT_TRUE(inner[1]->isChecked());
    EXPECT_TRUE(inner[2]->isSeparator());
    EXPECT_EQ(menu_item_number(inner[3]), 7);
}

TEST(MenuBuilder, TextsAreShownFromTheCodePage) {
    QMenu menu;
    filled_menu(menu,
                "Gr\xF6\xDF"
                "e \x80\tStrg+\xC4");
    EXPECT_EQ(menu.actions().front()->text(), QStringLiteral("Größe €\tStrg+Ä"));
}

TEST(MenuBuilder, EmptySubmenusAndGreyedTitlesCannotOpen) {
    QMenu menu;
    // A submenu with no items and a greyed title are both disabled; Open stays enabled.
    filled_menu(menu, "Export{}|~Print{A}|Open{B}");
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_FALSE(actions[1]->isEnabled());
    EXPECT_TRUE(actions[2]->isEnabled());
}

TEST(MenuBuilder, ForeignActionsAreNoItems) {
    // Actions not made by fill_menu have number 0, as does null.
    QAction action(QStringLiteral("x"));
    EXPECT_EQ(menu_item_number(&action), 0);
    EXPECT_EQ(menu_item_number(nullptr), 0);
}

// A run in the menu's own face must land exactly where the plain label is.
TEST(MenuBuilder, ARunInTheMenusOwnFaceLooksLikeThePlainLabel) {
    // The application font's family, in the code page, so the run names the face the plain label
    // is already drawn in.
    const std::string face = to_1252(QApplication::font().family());
    // Each kind of label: ellipsis, tick, greyed, and doubled ampersand.
    for (const char* plain_text : {"Mark WWW ...", "+Mark WWW", "~Mark WWW", "Fish && WWW"}) {
        std::string run_text = plain_text;
        run_text.replace(run_text.find("WWW"), 3, "[FONT=" + face + "]WWW[FONT]");
        QMenu plain_menu;
        QMenu run_menu;
        filled_menu(plain_menu, std::string(plain_text) + "|Other\tF4");
        filled_menu(run_menu, run_text + "|Other\tF4");
        const QImage plain = shown(plain_menu, "menu_plain_label");
        const QImage runs = shown(run_menu, "menu_label_with_run");
        EXPECT_EQ(plain, runs) << plain_text;
    }
}

TEST(MenuBuilder, RunsAreDrawnInTheirOwnFace) {
    QMenu plain_menu;
    QMenu run_menu;
    filled_menu(plain_menu, "Mark iiiiii ...\tAlt+R+1");
    filled_menu(run_menu, "Mark [FONT=DejaVu Sans Mono]iiiiii[FONT] ...\tAlt+R+1");
    const QImage plain = shown(plain_menu, "menu_plain_label");
    const QImage runs = shown(run_menu, "menu_label_with_run");
    EXPECT_NE(plain, runs);
    // The text before the run is drawn alike in both.
    const QRect before(0, 0, 40, plain.height());
    EXPECT_EQ(plain.copy(before), runs.copy(before));
}

TEST(MenuBuilder, AWiderFaceWidensTheMenu) {
    const std::string narrow_letters(40, 'i');
    QMenu narrow;
    QMenu wide;
    filled_menu(narrow, "x " + narrow_letters);
    filled_menu(wide, "x [FONT=DejaVu Sans Mono]" + narrow_letters);
    // Forty monospaced letters must widen the menu by more than 100 pixels over forty narrow ones.
    EXPECT_GT(wide.sizeHint().width(), narrow.sizeHint().width() + 100);
}

TEST(MenuBuilder, ACellMenuInTheBlueSkin) {
    // What the cell menu of a letter puzzle looks like: symbols in the board's face.
    const QColor blue(102, 153, 255);
    QMenu menu;
    // Adds nine items, "1 A" to "9 I", with each letter in DejaVu Serif: 'A' + digit - '1' turns
    // '3' into 'C'.
    std::string text = "Refresh\tF5|-|[FONT=DejaVu Serif]\xB7[FONT]";
    for (char digit = '1'; digit <= '9'; ++digit) {
        text.append("|").append(1, digit).append(" [FONT=DejaVu Serif]");
        text.append(1, static_cast<char>('A' + digit - '1')).append("[FONT]");
    }
    text += "|-|~Show [FONT=DejaVu Serif]C[FONT]\tAlt+3|-|Exclude [FONT=DejaVu Serif]D[FONT]";
    text += "\tAlt+4|-|Suggest|-|+Read only";
    filled_menu(menu, text, {blue});
    const QImage image = shown(menu, "cell_menu_blue_skin");
    // A pixel near the bottom, centred, must be the skin colour.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 4), blue);
}

TEST(MenuBuilder, TheSkinColourFillsTheMenu) {
    const QColor blue(102, 153, 255);
    QMenu menu;
    filled_menu(menu, "Help\tF1|FAQ|-|+English|~Check for updates|Export{Web}", {blue});
    const QImage image = shown(menu, "menu_blue_skin");
    // Below the last item's text, inside the frame.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 4), blue);
}

}  // namespace
}  // namespace runtime
