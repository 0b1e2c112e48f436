// The board for assistive technology: the widget is a table of 81 cells, each
// named by its place and value ("row 3, column 5, 7", "row 3, column 5,
// empty"; the words are the widget's CellWords, which the window takes from
// its language), with its candidates in the description. The current cell is
// the focused child.
#pragma once

#include <QString>

namespace board {
class Board;
}

namespace board_view {

class BoardWidget;

// The words of the names, in the window's language.
struct CellWords {
    QString row = QStringLiteral("row");
    QString column = QStringLiteral("column");
    QString empty = QStringLiteral("empty");
    QString given = QStringLiteral("given");
    QString candidates = QStringLiteral("candidates");
};

QString accessible_cell_name(const board::Board* board, int cell, const CellWords& words = {});
QString accessible_cell_description(const board::Board* board, int cell,
                                    const CellWords& words = {});

// Registers the accessibility factory for BoardWidget (once per program).
void install_board_accessibility();

// Tell assistive technology that the current cell moved or a cell changed.
void announce_current_cell(BoardWidget& widget, int cell);
void announce_cell_changed(BoardWidget& widget, int cell);

}  // namespace board_view
