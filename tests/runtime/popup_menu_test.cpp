/*
 * Tests show_popup_menu in two ways: through a chooser installed with set_menu_chooser, which
 * receives the parsed MenuTree instead of a menu being opened, and through the real QMenu driven
 * by keys and clicks queued before it opens. In the menu text, '|' separates entries, '-' is a
 * separator, '~' greys an item and Name{...} is a submenu. Items are numbered from 1 in text
 * order, greyed ones included, while separators and submenu headings get no number. A MenuChoice
 * pairs that number with whether the right button chose it, and the default MenuChoice means
 * nothing chosen.
 */
#include "runtime/popup_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

namespace runtime {
namespace {

class MenuChooserTest : public ::testing::Test {
  protected:
    // Clears the chooser so that later tests open the real menu.
    ~MenuChooserTest() override { set_menu_chooser({}); }
};

TEST_F(MenuChooserTest, TheChooserSeesTheParsedMenuAndItsAnswerComesBack) {
    int item_count = 0;
    set_menu_chooser([&item_count](const MenuTree& tree) {
        item_count = tree.item_count;
        return MenuChoice{3, true};
    });
    EXPECT_EQ(show_popup_menu(nullptr, "A|-|B{C|D}", {}), (MenuChoice{3, true}));
    // "A|-|B{C|D}" gives three items, A, C and D; the separator and the heading B are not counted.
    EXPECT_EQ(item_count, 3);
}

TEST_F(MenuChooserTest, ChoicesAUserCannotMakeCountAsNothingChosen) {
    // For "A|~B|C", 0 and -1 lie outside the items, 4 is past the last of three, and 2 is the
    // greyed B.
    for (const int item : {0, 2, 4, -1}) {
        set_menu_chooser([item](const MenuTree&) { return MenuChoice{item, true}; });
        EXPECT_EQ(show_popup_menu(nullptr, "A|~B|C", {}), MenuChoice{}) << item;
    }
}

// The real menu, driven by keys and clicks once it is open.
class OpenMenuTest : public ::testing::Test {
  protected:
    using Step = std::function<void(QMenu& open_menu)>;

    // show_popup_menu blocks until the menu closes, so the steps are queued on a zero timer and
    // run inside the menu's own event loop once it is open.
    MenuChoice show_and_do(std::string_view text, std::vector<Step> steps) {
        QTimer::singleShot(0, [steps] {
            for (const Step& step : steps) {
                // The topmost popup is looked up again for each step, so after Right opens a
                // submenu the later steps act on it, and the remaining steps are dropped once
                // every popup has closed.
                auto* open_menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (open_menu == nullptr) return;
                step(*open_menu);
            }
        });
        // Never hang on a menu the steps left open.
        QTimer::singleShot(5000, [] {
            while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        });
        return show_popup_menu(nullptr, text, QPoint(50, 50));
    }

    static Step key(Qt::Key key) {
        return [key](QMenu& menu) { QTest::keyClick(&menu, key); };
    }

    // action_index counts from 0 over menu.actions(), while MenuChoice counts from 1, so click(1,
    // ...) picks B, item 2.
    static Step click(int action_index, Qt::MouseButton button) {
        return [action_index, button](QMenu& menu) {
            const QRect place = menu.actionGeometry(menu.actions().at(action_index));
            QTest::mouseClick(&menu, button, {}, place.center());
        };
    }
};

TEST_F(OpenMenuTest, KeysChooseAnItemPassingGreyedItemsAndSeparators) {
    // Down selects A, the next Down skips the greyed B and the separator to reach C, and Return
    // chooses C, item 3.
    EXPECT_EQ(
        show_and_do("A|~B|-|C\tF4|D", {key(Qt::Key_Down), key(Qt::Key_Down), key(Qt::Key_Return)}),
        (MenuChoice{3, false}));
}

TEST_F(OpenMenuTest, KeysReachItemsInsideASubmenu) {
    // Down selects A, Down selects Sub, Right opens it on B, Down moves to C, and Return chooses
    // C, item 3 in the count that skips the heading Sub.
    EXPECT_EQ(show_and_do("A|Sub{B|C}|D", {key(Qt::Key_Down), key(Qt::Key_Down), key(Qt::Key_Right),
                                           key(Qt::Key_Down), key(Qt::Key_Return)}),
              (MenuChoice{3, false}));
}

// Escape closes the menu without a choice, so the default MenuChoice comes back.
TEST_F(OpenMenuTest, EscapeChoosesNothing) {
    EXPECT_EQ(show_and_do("A|B", {key(Qt::Key_Down), key(Qt::Key_Escape)}), MenuChoice{});
}

TEST_F(OpenMenuTest, TheMouseButtonThatChoseIsReported) {
    EXPECT_EQ(show_and_do("A|B|C", {click(1, Qt::LeftButton)}), (MenuChoice{2, false}));
    // A right click reports true in the choice: action index 2 is C, item 3.
    EXPECT_EQ(show_and_do("A|B|C", {click(2, Qt::RightButton)}), (MenuChoice{3, true}));
}

// The zero timer fires inside the menu's loop only if the menu opens; otherwise it fires at the
// later processEvents and finds no popup.
TEST_F(OpenMenuTest, AMenuWithoutItemsIsNotShown) {
    bool opened = false;
    QTimer::singleShot(0, [&opened] { opened = QApplication::activePopupWidget() != nullptr; });
    // The text has only a separator and an empty submenu, so no item can be chosen.
    EXPECT_EQ(show_popup_menu(nullptr, "-|Empty{}", QPoint(50, 50)), MenuChoice{});
    QApplication::processEvents();
    EXPECT_FALSE(opened);
}

}  // namespace
}  // namespace runtime
