/*
 * Turns one cell of the board into a CellLook and paints it with Qt. look_of_cell reads a 1-based
 * cell's value, colour blocks, strike-outs, switches and candidate masks from the board and
 * settles every colour, text and flag. paint_cell then draws from that look alone, so painting
 * needs no board. The layers go in a fixed order: background, strike-out bands, value, candidates
 * and caret, each drawn over the one before.
 */
#include "board/view/cell_painter.h"

#include <QPainter>
#include <string_view>

#include "board/board.h"
#include "engine/grid.h"
#include "runtime/text_codec.h"

namespace board_view {

namespace {

constexpr std::int32_t kRedMark = 255;  // red 255, green 0, blue 0

QRect to_qrect(const PixelRect& r) {
    return {r.x, r.y, r.width, r.height};
}

// ValueText returns one byte. A space means nothing to show and gives an empty QString, which
// paint_value and paint_candidates skip. Any other byte is decoded as a single Windows-1252
// character.
QString display_text(const board::Board& board, int value) {
    const char symbol = board.ValueText(value);
    return symbol == ' ' ? QString() : runtime::from_1252(std::string_view(&symbol, 1));
}

// With a hint, the whole cell is filled in the hint colour and then refilled white inset by
// kHintBand on every side, leaving a kHintBand-wide frame. The colour mark in look.background is
// not drawn then; look_of_cell never sets it when there is a hint.
void paint_background(QPainter& painter, const QRect& cell, const CellLook& look) {
    if (!look.hint_frame) {
        painter.fillRect(cell, look.background);
        return;
    }
    painter.fillRect(cell, *look.hint_frame);
    painter.fillRect(cell.adjusted(kHintBand, kHintBand, -kHintBand, -kHintBand), Qt::white);
}

void paint_strike_outs(QPainter& painter, const QRect& cell, const CellLook& look, int line) {
    if (look.strike_horizontal)
        painter.fillRect(
            QRect(cell.left(), cell.top() + cell.height() / 2 - line, cell.width(), 2 * line),
            look.alert);
    if (look.strike_vertical)
        painter.fillRect(
            QRect(cell.left() + cell.width() / 2 - line, cell.top(), 2 * line, cell.height()),
            look.alert);
}

void paint_value(QPainter& painter, const QRect& cell, const CellLook& look,
                 const BoardFonts& fonts, int font_size) {
    const std::optional<QFont>& font = look.given_font ? fonts.givens : fonts.value;
    if (look.value.isEmpty() || !font) return;
    // Givens are centred in the whole cell. Other values are centred in the cell with its top
    // moved by value_top_offset(font_size). A missing font or empty text draws nothing.
    const QRect box = look.given_font ? cell : cell.adjusted(0, value_top_offset(font_size), 0, 0);
    painter.setFont(*font);
    painter.setPen(look.conflict ? look.alert : QColor(Qt::black));
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, look.value);
}

void paint_candidates(QPainter& painter, const QRect& cell, const CellLook& look,
                      const BoardFonts& fonts, const BoardGeometry& geometry) {
    if (!fonts.candidates) return;
    painter.setFont(*fonts.candidates);
    painter.setPen(Qt::black);
    for (int d = 1; d <= 9; ++d) {
        const QString& text = look.candidates[d - 1];
        if (text.isEmpty()) continue;
        // candidate_rect gives digit d's box relative to the cell, so it is shifted by the cell's
        // top-left. TextDontClip lets a glyph run past its small box.
        const QRect box = to_qrect(candidate_rect(geometry, d)).translated(cell.topLeft());
        painter.drawText(
            box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
    }
}

// The caret inverts what lies under it, as a solid system caret does.
void paint_caret(QPainter& painter, const QRect& cell, const BoardGeometry& geometry) {
    // save and restore keep the Difference mode from leaking into whatever the painter draws next.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(to_qrect(caret_rect(geometry)).translated(cell.topLeft()), Qt::white);
    painter.restore();
}

}  // namespace

// Unpacks red from the low byte, green from the next and blue from the third, ignoring the top
// byte. For example, 33023 = 255 + 256*128 gives red 255, green 128, blue 0.
QColor colour_of(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return {static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
            static_cast<int>((v >> 16) & 0xFF)};
}

CellLook look_of_cell(const board::Board& board, int cell) {
    const board::VAL& val = board.val();
    const board::PUZZLE& puzzle = board.puzzle();
    const std::int32_t hint = board.hint_colour(cell);
    const std::int32_t fill = board.shown_fill(cell);
    CellLook look;
    // A hint colour wins over the fill: the background stays white under the frame, and the alert
    // colour is left alone.
    if (hint != 0) look.hint_frame = colour_of(hint);
    if (hint == 0 && fill != 0) look.background = colour_of(fill);
    // A pure red fill (see kRedMark) would hide the default red alert colour. So strike-outs and
    // conflicting values on it use a different colour instead.
    if (hint == 0 && fill == kRedMark) look.alert = QColor(255, 51, 255);

    const auto& struck = board.strikeouts().V;
    // The board's cells are 1-based, but row_of, column_of and box_of_cell take 0-based indices,
    // hence cell - 1.
    const bool row = struck[board::kStrikeRows + engine::row_of(cell - 1)] != 0;
    const bool column = struck[board::kStrikeColumns + engine::column_of(cell - 1)] != 0;
    const bool box = struck[board::kStrikeBoxes + engine::box_of_cell[cell - 1]] != 0;
    // A struck box with no struck column shows as a horizontal band, the same as a struck row. A
    // struck column always gives the vertical band. With both box and column struck and the row
    // not, only the vertical band shows.
    look.strike_horizontal = row || (box && !column);
    look.strike_vertical = column;

    const int value = board::digit_of(val, cell);
    look.value = display_text(board, value);
    const bool mark_givens = board.switches().mark_givens;
    look.given_font = mark_givens && board::is_given(puzzle, cell);
    look.conflict = mark_givens && (puzzle.FLAGS[cell] & board::kConflict) != 0;

    // Candidates are shown only in empty cells while SHOWTIP is on. A digit appears only if its
    // bit is set in all three masks: the shown windows, CURTIP and ORGTIP.
    if (puzzle.SHOWTIP != 0 && value == 0) {
        const std::uint32_t shown = board.shown_candidate_windows(cell) &
                                    static_cast<std::uint32_t>(puzzle.CURTIP[cell].get()) &
                                    static_cast<std::uint32_t>(puzzle.ORGTIP[cell].get());
        // Bit d-1 stands for digit d; for example, shown = 0b101 fills the slots of digits 1 and
        // 3.
        for (int d = 1; d <= 9; ++d)
            if ((shown >> (d - 1)) & 1u) look.candidates[d - 1] = display_text(board, d);
    }
    return look;
}

void paint_cell(QPainter& painter, const QRect& cell, const CellLook& look, const BoardFonts& fonts,
                const BoardGeometry& geometry, bool caret) {
    // The caret goes last so its Difference fill inverts everything already painted in the cell.
    paint_background(painter, cell, look);
    paint_strike_outs(painter, cell, look, geometry.line_thickness);
    paint_value(painter, cell, look, fonts, geometry.font_size);
    paint_candidates(painter, cell, look, fonts, geometry);
    if (caret) paint_caret(painter, cell, geometry);
}

}  // namespace board_view
