/*
 * Checks the accessible table the board widget exposes: 81 cell children whose names give row,
 * column and value, and whose descriptions mark givens and shown candidates. Their focus, state
 * and rectangles follow the widget. Each test changes the fixture's board data directly and then
 * queries the interfaces, so the texts are expected to follow that data without any refresh.
 */
#include "board/view/board_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include "tests/board_view/board_widget_fixture.h"

namespace board_view {
namespace {

class BoardAccessibility : public board_view_test::BoardWidgetFixture {
  protected:
    BoardAccessibility() { load(); }

    QAccessibleInterface* board_interface() {
        return QAccessible::queryAccessibleInterface(&widget);
    }
    QString name_of(int cell) {
        // Cells are numbered from 1 and children from 0, hence cell - 1.
        return board_interface()->child(cell - 1)->text(QAccessible::Name);
    }
};

TEST_F(BoardAccessibility, NamesEachCellByPlaceAndValue) {
    QAccessibleInterface* table = board_interface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->childCount(), 81);
    EXPECT_EQ(name_of(1), "row 1, column 1, 5");
    EXPECT_EQ(name_of(3), "row 1, column 3, empty");
    EXPECT_EQ(name_of(81), "row 9, column 9, 9");
    EXPECT_EQ(table->child(0)->role(), QAccessible::Cell);
    // Indices outside 0 to 80 give no child.
    EXPECT_EQ(table->child(81), nullptr);
    EXPECT_EQ(table->child(-1), nullptr);
}

TEST_F(BoardAccessibility, DescribesGivensAndShownCandidates) {
    QAccessibleInterface* table = board_interface();
    EXPECT_EQ(table->child(0)->text(QAccessible::Description), "given");
    EXPECT_EQ(table->child(2)->text(QAccessible::Description), "candidates 1 2 4");
    // Turning candidates off directly in the puzzle data empties the description on the next
    // query.
    puzzle.SHOWTIP = 0;
    EXPECT_EQ(table->child(2)->text(QAccessible::Description), "");
}

TEST_F(BoardAccessibility, FollowsValuesAndLetterMode) {
    val.V[3] = 7;
    EXPECT_EQ(name_of(3), "row 1, column 3, 7");
    // In letter mode value 7 is named by its letter.
    board.SetLetterMode(true);
    EXPECT_EQ(name_of(3), "row 1, column 3, G");
}

TEST_F(BoardAccessibility, SpeaksTheWordsOfTheWindowsLanguage) {
    // These words replace the English ones in every name and description built afterwards.
    widget.set_cell_words({.row = "Zeile",
                           .column = "Spalte",
                           .empty = "Leer",
                           .given = "Originalrätsel",
                           .candidates = "Kandidaten"});
    QAccessibleInterface* table = board_interface();
    EXPECT_EQ(name_of(1), "Zeile 1, Spalte 1, 5");
    EXPECT_EQ(name_of(3), "Zeile 1, Spalte 3, Leer");
    EXPECT_EQ(table->child(0)->text(QAccessible::Description), "Originalrätsel");
    EXPECT_EQ(table->child(2)->text(QAccessible::Description), "Kandidaten 1 2 4");
}

TEST_F(BoardAccessibility, TheFocusedChildIsTheCurrentCell) {
    // The window must be active for the click to give the widget focus and make cell 23 current.
    show_active();
    QTest::mouseClick(&widget, Qt::LeftButton, {}, centre_of(23));
    QAccessibleInterface* table = board_interface();
    QAccessibleInterface* focused = table->focusChild();
    ASSERT_NE(focused, nullptr);
    // Cell 23 is the fifth cell of row 3, at child index 22.
    EXPECT_EQ(table->indexOfChild(focused), 22);
    EXPECT_EQ(focused->text(QAccessible::Name), "row 3, column 5, empty");
    EXPECT_TRUE(focused->state().focused);
    EXPECT_FALSE(table->child(0)->state().focused);
    EXPECT_TRUE(table->child(0)->state().readOnly);  // a given in play mode
    EXPECT_EQ(focused->rect(), widget.cell_rect(23));
    EXPECT_EQ(focused->parent(), table);
    // cell_rect is in screen coordinates, which is what childAt takes.
    EXPECT_EQ(table->childAt(widget.cell_rect(40).center().x(), widget.cell_rect(40).center().y()),
              table->child(39));
}

}  // namespace
}  // namespace board_view
