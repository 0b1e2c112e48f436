/*
 * Implements the on-screen board: a QWidget that paints the cells from the board model, turns
 * mouse, wheel and keys into calls on board::Board, and answers the drawing and platform queries
 * the board's view forwards to it. geometry_ and fonts_ hold the layout; layout_board and
 * set_fonts rebuild them, and paintEvent reads them along with look_of_cell for each exposed cell.
 * The board owns the current cell; the widget mirrors it in shown_current_ for repaints and
 * announcements, and blinks a caret with a timer while it has focus. focusing_cell_ marks focus
 * changes the widget starts itself, so focusInEvent does not select a cell a second time.
 */
#include "board/view/board_widget.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWheelEvent>
#include <chrono>

#include "board/board.h"
#include "board/symbols.h"
#include "board/view/board_accessible.h"
#include "board/view/cell_painter.h"
#include "board/view/key_map.h"
#include "runtime/text_codec.h"

namespace board_view {

namespace {

// One wheel notch in Qt's angleDelta units of eighths of a degree.
constexpr int kWheelNotch = 120;
// Used when REDIZI_CODEPAGE is unset, not a number, or not positive.
constexpr int kDefaultCodePage = 1252;
// Bytes outside ASCII are typed through the character they produce; they
// count as typable, with a code no key produces.
constexpr int kTypedByCharacter = 256;

QRect to_qrect(const PixelRect& r) {
    return {r.x, r.y, r.width, r.height};
}

// Tab moves the current cell; Ctrl+Tab and Ctrl+Shift+Tab move on to the
// window's other controls, as they leave other widgets that use Tab.
bool leaves_board(const QKeyEvent& event) {
    // Alt is excluded, so only Ctrl+Tab and Ctrl+Shift+Tab leave the board.
    return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
           event.modifiers().testFlag(Qt::ControlModifier) &&
           !event.modifiers().testFlag(Qt::AltModifier);
}

}  // namespace

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
    // The factory is in place before any client asks for this widget's interface; further widgets
    // do not install it again.
    install_board_accessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking delivers moves without a pressed button, keeping the cursor shape current
    // over the cells.
    setMouseTracking(true);
    set_fonts();
}

void BoardWidget::set_board(board::Board* board) {
    board_ = board;
    // The font face comes from the board, so the fonts are rebuilt after switching boards.
    set_fonts();
    repaint_all();
}

bool BoardWidget::busy() const {
    return board_ != nullptr && board_->switches().busy;
}

int BoardWidget::current_cell() const {
    return board_ != nullptr ? board_->current_cell() : 0;
}

QRect BoardWidget::local_cell_rect(int cell) const {
    return to_qrect(board_view::cell_rect(geometry_, cell));
}

int BoardWidget::cell_at(QPoint point) const {
    return board_view::cell_at(geometry_, point.x(), point.y());
}

void BoardWidget::set_gap_colour(QColor colour) {
    gap_colour_ = colour;
    update();
}

// ---- the drawing side of the board's view

void BoardWidget::redraw_cell(int cell) {
    update_cell(cell);
    announce_cell_changed(*this, cell);
}

void BoardWidget::repaint_all() {
    update();
    // The cursor shape depends on board state, so it is refreshed for the point under the pointer.
    if (underMouse()) update_cursor(mapFromGlobal(QCursor::pos()));
}

void BoardWidget::font_changed() {
    set_fonts();
}

bool BoardWidget::window_active() const {
    return isActiveWindow();
}

void BoardWidget::focus_cell(int cell, bool) {
    // The board has made the cell current already; the caret follows the focus.
    if (!hasFocus()) {
        // The guard keeps focusInEvent from selecting a cell again while the board is already
        // focusing one.
        focusing_cell_ = true;
        setFocus(Qt::OtherFocusReason);
        focusing_cell_ = false;
    }
    // Both the old and the new cell are repainted so the caret leaves one and appears in the
    // other.
    update_cell(shown_current_);
    update_cell(cell);
    if (shown_current_ != cell) announce_current_cell(*this, cell);
    shown_current_ = cell;
    restart_caret();
}

bool BoardWidget::right_button_down() const {
    // True for either the press this widget recorded or the button state the application reports
    // now.
    return right_down_ || QGuiApplication::mouseButtons().testFlag(Qt::RightButton);
}

board::KeyboardLayout BoardWidget::keyboard_layout() const {
    bool ok = false;
    const int code_page = qEnvironmentVariableIntValue("REDIZI_CODEPAGE", &ok);
    const int used = ok && code_page > 0 ? code_page : kDefaultCodePage;
    // The same number serves as layout id and code page.
    return {.id = used, .code_page = used};
}

int BoardWidget::key_for_symbol(unsigned char symbol) const {
    // Lower-case letters give their upper-case codes, letters and digits their ASCII codes, and
    // bytes from 0x80 give 256 plus the byte (0xE9 gives 489); anything else has no key.
    if (symbol >= 'a' && symbol <= 'z') return symbol - 'a' + 'A';
    if ((symbol >= 'A' && symbol <= 'Z') || (symbol >= '0' && symbol <= '9')) return symbol;
    if (symbol >= 0x80) return kTypedByCharacter + symbol;
    return board::kNoKey;
}

QString BoardWidget::font_face() const {
    return board_ != nullptr ? runtime::from_1252(board_->FontName()) : QStringLiteral("Arial");
}

int BoardWidget::font_charset(int code_page) const {
    // A face with the Symbol writing system gets the symbol charset whatever the code page.
    if (QFontDatabase::writingSystems(font_face()).contains(QFontDatabase::Symbol))
        return board::kSymbolCharset;
    return board::charset_of_code_page(code_page);
}

void BoardWidget::symbols_changed() {
    update();
}

std::int64_t BoardWidget::monotonic_centiseconds() const {
    using centiseconds = std::chrono::duration<std::int64_t, std::centi>;
    // Counts from the steady clock's epoch, so only differences between readings are meaningful.
    return std::chrono::duration_cast<centiseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void BoardWidget::pass_key(int key_code) {
    emit key_passed(key_code);
}

// ---- layout and fonts

bool BoardWidget::layout_board(int line_thickness) {
    const bool first = !geometry_.laid_out_once;
    const bool made = LayoutBoard(geometry_, width(), height(), line_thickness);
    // The fonts are rebuilt even when nothing moved; that is the fonts-only case layout_board
    // reports with false.
    set_fonts();
    if (!made) return false;
    // After the first real layout the widget is shown, and the board is asked to focus cell 1 when
    // no cell is current.
    if (first) {
        if (isHidden()) show();
        if (board_ != nullptr && board_->current_cell() == 0) board_->FocusCell(1, false);
    }
    update();
    return true;
}

QRect BoardWidget::grid_rect() const {
    return to_qrect(geometry_.grid);
}

QRect BoardWidget::cell_rect(int cell) const {
    // Cell 0 stands for the current cell; an invalid cell gives a null rect and so an empty
    // result.
    const QRect local = local_cell_rect(cell == 0 ? current_cell() : cell);
    if (local.isNull()) return {};
    return {mapToGlobal(local.topLeft()), local.size()};
}

void BoardWidget::set_fonts(std::string_view face) {
    if (board_ != nullptr) {
        // The face is stored before font_face() reads it back below.
        if (!face.empty()) board_->SetFontFace(face);
        board_->KeyboardChanged();
    }
    // Heights come from the laid-out font size; a height of 0 yields no font.
    fonts_ = make_board_fonts(font_face(), font_heights(geometry_.font_size));
    update();
}

// ---- painting

void BoardWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The gap colour fills the exposed part of the grid, and the cells painted over it leave only
    // the gaps showing as lines.
    painter.fillRect(grid_rect().intersected(event->rect()), gap_colour_);
    const int caret_cell = shows_caret() ? current_cell() : 0;
    for (int k = 1; k <= board::kCells; ++k) {
        const QRect cell = local_cell_rect(k);
        // Cells outside the exposed region, or collapsed to zero size, are skipped.
        if (cell.isEmpty() || !event->rect().intersects(cell)) continue;
        const CellLook look = board_ != nullptr ? look_of_cell(*board_, k) : CellLook{};
        paint_cell(painter, cell, look, fonts_, geometry_, k == caret_cell);
    }
}

void BoardWidget::update_cell(int cell) {
    const QRect r = local_cell_rect(cell);
    // Cell 0 and zero-size cells give an empty rect, so nothing is scheduled.
    if (!r.isEmpty()) update(r);
}

bool BoardWidget::shows_caret() const {
    return caret_phase_ && hasFocus() && !busy() && current_cell() != 0;
}

void BoardWidget::restart_caret() {
    // The caret restarts in its visible phase, so it stays solid while the player types.
    caret_phase_ = true;
    const int flash = QApplication::cursorFlashTime();
    // Each phase lasts half the flash time, so one on-off cycle takes the whole flash time; a
    // flash time of 0 or less stops the blinking with the caret left on.
    if (flash > 0 && hasFocus())
        caret_timer_.start(flash / 2, this);
    else
        caret_timer_.stop();
    update_cell(current_cell());
}

void BoardWidget::timerEvent(QTimerEvent* event) {
    // Timers other than the caret's go to the base class.
    if (event->timerId() != caret_timer_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    caret_phase_ = !caret_phase_;
    update_cell(current_cell());
}

// ---- input

void BoardWidget::select(int cell) {
    if (board_ == nullptr) return;
    // The board may settle on another cell than the one asked for, so the focus follows the
    // board's current cell.
    board_->SelectCell(cell);
    focus_cell(board_->current_cell(), true);
}

void BoardWidget::select_by_pointer(int cell) {
    focusing_cell_ = true;
    setFocus(Qt::MouseFocusReason);
    focusing_cell_ = false;
    select(cell);
}

void BoardWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // A cell that gets the focus reports itself selected, unless a click or
    // the board itself chose the cell.
    if (board_ != nullptr && !focusing_cell_) select(current_cell() != 0 ? current_cell() : 1);
    restart_caret();
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    caret_timer_.stop();
    // A popup menu hands the focus back when it closes, and a person who
    // tabbed to another control wants to stay there: the board asks for the
    // focus back only when something else took it.
    const Qt::FocusReason reason = event->reason();
    // Popup, Tab and Backtab reasons mean the focus comes back by itself or the person chose to
    // leave.
    const bool kept_away = reason == Qt::PopupFocusReason || reason == Qt::TabFocusReason ||
                           reason == Qt::BacktabFocusReason;
    if (board_ != nullptr && !kept_away) board_->FocusLost();
    update_cell(current_cell());
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    const int cell = cell_at(event->position().toPoint());
    // The press is recorded before the early returns, so the release can pair with it.
    if (event->button() == Qt::RightButton) right_down_ = true;
    if (board_ == nullptr || cell == 0 || busy()) return;
    // Buttons other than left and right do not select.
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    select_by_pointer(cell);
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return;
    const bool pressed = right_down_;
    right_down_ = false;
    const int cell = cell_at(event->position().toPoint());
    // The menu key is posted only when the press was seen here and the release lands on the
    // current cell while the widget has the focus.
    if (pressed && cell != 0 && cell == current_cell() && hasFocus())
        post_key(board::key::kRightClick);
}

void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click: it selects like any press.
    mousePressEvent(event);
    // After the press has selected the cell, the double-click key goes straight to the window.
    if (event->button() == Qt::LeftButton && board_ != nullptr && !busy() &&
        cell_at(event->position().toPoint()) != 0)
        pass_key(board::key::kDoubleClick);
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    update_cursor(event->position().toPoint());
}

void BoardWidget::update_cursor(QPoint point) {
    const int cell = cell_at(point);
    if (cell == 0) {
        unsetCursor();
        return;
    }
    // A pointing hand marks cells the player can fill, and an I-beam marks givens, edit mode and
    // busy states.
    const bool playable = board_ != nullptr && !busy() && !board::is_edit_mode(board_->puzzle()) &&
                          !board::is_given(board_->puzzle(), cell);
    setCursor(playable ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void BoardWidget::wheelEvent(QWheelEvent* event) {
    event->accept();
    // The wheel acts on the cell under the pointer, which becomes current,
    // as a click would make it: the player changes the cell they look at.
    const int cell = cell_at(event->position().toPoint());
    if (board_ == nullptr || busy() || cell == 0) return;
    if (cell != current_cell() || !hasFocus()) {
        // A partial scroll left over from another cell does not carry over.
        wheel_remainder_ = 0;
        select_by_pointer(cell);
    }
    // Fine-grained wheels send parts of a notch; act on whole notches.
    wheel_remainder_ += event->angleDelta().y();
    // With 50 left over and a delta of 90, the sum of 140 makes one notch away from the user and
    // leaves 20.
    while (wheel_remainder_ >= kWheelNotch || wheel_remainder_ <= -kWheelNotch) {
        const int away = wheel_remainder_ > 0 ? 1 : -1;
        wheel_remainder_ -= away * kWheelNotch;
        // A notch away from the user steps down, towards the user up.
        board_->HandleWheel(cell, -away);
    }
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    if (board_ == nullptr) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Accepted, so the key does not reach the parent.
    event->accept();
    if (leaves_board(*event)) {
        // Tab without Shift moves forward, and Backtab or Shift moves back; the base-class call is
        // explicit because this class's override refuses.
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab &&
                                    !event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    if (asks_for_cell_menu(*event)) {
        // The menu request is handled before the current-cell check, so it is posted even with no
        // current cell.
        post_key(board::key::kMenu);
        return;
    }
    const int cell = current_cell();
    if (cell == 0) return;
    // A key press keeps the caret solid while typing.
    restart_caret();
    board_->HandleKey(cell, key_input_of(*event));
}

void BoardWidget::post_key(int key_code) {
    // Posted, so that the mouse or key event has ended before a menu opens.
    QMetaObject::invokeMethod(
        this, [this, key_code] { pass_key(key_code); }, Qt::QueuedConnection);
}

bool BoardWidget::event(QEvent* event) {
    // Keyboard-dependent state is refreshed on a layout change, and the event still goes to the
    // base class.
    if (event->type() == QEvent::KeyboardLayoutChange && board_ != nullptr)
        board_->KeyboardChanged();
    return QWidget::event(event);
}

}  // namespace board_view
