// The board on screen: one widget paints the 81 cells with their candidates
// and takes the mouse, the keys and the wheel for the board model.
//
// Set-up: construct the widget, then the board::Board with a board::BoardView
// that forwards its drawing side to the widget's methods of the same names,
// then set_board(). Size the widget, call layout_board(), and size the widget
// (or its host) to grid_rect(): laying out again at that size only rebuilds
// the fonts. The area outside the grid is left to the parent.
//
// Keys for the main window arrive as key_passed(): 130 when the right button
// is released over the current cell and 93 for the menu key and Shift+F10 (all
// open the cell menu; sent even while busy, and the window decides what to do
// with them),
// 5 for a double click, and every key the board passes on when the view's
// pass_key() forwards to pass_key() here.
//
// Keyboard focus: Tab moves the current cell, Ctrl+Tab and Ctrl+Shift+Tab move
// to the next or previous control of the window. The board asks for the focus
// back (at the board's next clock step) only when it lost it to something the
// person did not tab to.
#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <string_view>
#include <utility>

#include "board/board_view.h"
#include "board/view/board_accessible.h"
#include "board/view/board_fonts.h"
#include "board/view/board_layout.h"

namespace board {
class Board;
}

namespace board_view {

// The grid lines: the colour that shows through the gaps between the cells.
inline constexpr QRgb kDefaultGapColour = qRgb(38, 44, 66);

class BoardWidget : public QWidget {
    Q_OBJECT

  public:
    explicit BoardWidget(QWidget* parent = nullptr);

    void set_board(board::Board* board);
    board::Board* board() const { return board_; }

    // The drawing side of board::BoardView. The caret shows whenever the
    // widget has the focus, whatever focus_cell()'s caret flag says.
    void redraw_cell(int cell);
    void repaint_all();
    void font_changed();
    bool window_active() const;
    void focus_cell(int cell, bool show_caret);
    bool right_button_down() const;
    board::KeyboardLayout keyboard_layout() const;
    int key_for_symbol(unsigned char symbol) const;
    int font_charset(int code_page) const;
    void symbols_changed();
    std::int64_t monotonic_centiseconds() const;
    // A key for the main window: emitted as key_passed().
    void pass_key(int key_code);

    // Lays the cells out in the widget's size; false when only the fonts
    // were rebuilt (see board_layout.h).
    bool layout_board(int line_thickness);
    QRect grid_rect() const;
    // Cell k on the screen (global coordinates); 0 = the current cell.
    QRect cell_rect(int cell) const;
    // Rebuilds the three fonts; a new face is trimmed and stored first.
    void set_fonts(std::string_view face = {});

    const BoardGeometry& geometry() const { return geometry_; }
    const BoardFonts& fonts() const { return fonts_; }
    // The cell under a point of the widget; 0 in the gaps.
    int cell_at(QPoint point) const;
    void set_gap_colour(QColor colour);
    QColor gap_colour() const { return gap_colour_; }
    // The words assistive technology hears in the cells' names.
    void set_cell_words(CellWords words) { cell_words_ = std::move(words); }
    const CellWords& cell_words() const { return cell_words_; }

  signals:
    void key_passed(int key_code);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool event(QEvent* event) override;
    // Tab belongs to the board (it moves the current cell), not to the focus
    // chain; Ctrl+Tab and Ctrl+Shift+Tab leave the board.
    bool focusNextPrevChild(bool) override { return false; }

  private:
    bool busy() const;
    // The board font's face ("Arial" when none is stored).
    QString font_face() const;
    int current_cell() const;
    QRect local_cell_rect(int cell) const;
    void select(int cell);
    // A click or the wheel on a cell: the cell becomes current with the focus.
    void select_by_pointer(int cell);
    void update_cell(int cell);
    void update_cursor(QPoint point);
    void restart_caret();
    bool shows_caret() const;
    void post_key(int key_code);

    board::Board* board_ = nullptr;
    BoardGeometry geometry_;
    BoardFonts fonts_;
    QColor gap_colour_{kDefaultGapColour};
    CellWords cell_words_;
    int shown_current_ = 0;  // the cell last painted as current
    bool right_down_ = false;
    bool focusing_cell_ = false;
    int wheel_remainder_ = 0;
    bool caret_phase_ = true;
    QBasicTimer caret_timer_;
};

}  // namespace board_view
