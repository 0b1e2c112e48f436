// How one cell looks and how it is painted: background (white, colour mark or
// hint frame), strike-out lines, the value, the candidates and the caret.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "board/view/board_fonts.h"
#include "board/view/board_layout.h"

class QPainter;

namespace board {
class Board;
}

namespace board_view {

// A colour value of the blocks: red + 256 green + 65536 blue.
QColor colour_of(std::int32_t value);

inline constexpr int kHintBand = 4;  // the inner half of an 8-pixel frame

struct CellLook {
    QColor background{255, 255, 255};
    std::optional<QColor> hint_frame;
    bool strike_horizontal = false;
    bool strike_vertical = false;
    QColor alert{255, 0, 0};  // strike-out lines and a conflicting value
    QString value;            // empty for an empty cell
    bool given_font = false;  // givens are marked and this is one
    bool conflict = false;
    std::array<QString, 9> candidates;  // empty where the candidate is not shown
};

// What cell k (1-81) shows, read from the board and its blocks.
CellLook look_of_cell(const board::Board& board, int cell);

// Paints a cell at `cell` (its rectangle in the painter's logical
// coordinates), with the caret when `caret`.
void paint_cell(QPainter& painter, const QRect& cell, const CellLook& look, const BoardFonts& fonts,
                const BoardGeometry& geometry, bool caret);

}  // namespace board_view
