// Where the controls go: the board takes what the command panel and the
// marker column leave, the information line sits under the board, and the
// marker column shows as many colour buttons as its height allows.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "app/window/main_window.h"
#include "app/window/window_fonts.h"
#include "app/window/window_layout.h"
#include "app/window/window_placement.h"
#include "board/view/board_widget.h"

namespace app::window {

namespace {

constexpr int kMargin = 6;
constexpr int kGap = 4;
constexpr int kMarkerWidth = 24;
constexpr int kSmallestBoard = 220;

// The command panel below the OK button and the bar: two controls a row
// (0 = the row's only control, spanning the panel). The last two rows keep
// to the bottom of the window.
constexpr int kRows[][2] = {
    {control::kNew, control::kOpen},
    {control::kSave, control::kPrint},
    {control::kCopy, control::kPaste},
    {control::kUndo, control::kRedo},
    {control::kHint, control::kSolveNext},
    {control::kTest, control::kInfo},
    {control::kShowTip, 0},
    {control::kLanguage, control::kSettings},
    {control::kHelpMenu, control::kTimeUsed},
    {control::kStayOnTop, control::kClose},
};
constexpr int kBottomRows = 2;

}  // namespace

void MainWindow::place_controls() {
    const QFontMetrics metrics(font());
    const int row = metrics.height() + 10;
    int button_width = 72;
    for (const auto& pair : kRows)
        for (const int number : pair)
            if (const auto* button = qobject_cast<QAbstractButton*>(controls_->widget(number));
                button != nullptr && pair[1] != 0)
                button_width = std::max(button_width, button->sizeHint().width() + 4);
    const int panel_width = 2 * button_width + kGap;
    // Long texts (some languages) widen the window rather than being cut.
    const int content_width = 2 * kMargin + kSmallestBoard + 3 * kGap + kMarkerWidth + panel_width;
    if (content_width > minimumWidth()) {
        setMinimumWidth(content_width);
        if (width() < content_width) return;  // laid out again at the new width
    }
    const int panel_left = width() - kMargin - panel_width;

    // Spare height widens the gaps a little; the rest goes above the bottom rows.
    const int rows = static_cast<int>(std::size(kRows));
    const int ok_height = row + row / 2 + 4;
    const int needed = ok_height + 8 + rows * row;
    const int gap = std::clamp((height() - 2 * kMargin - needed) / (rows + 2), 2, 8);
    int y = kMargin;
    controls_->button(control::kOk)->setGeometry(panel_left, y, panel_width, ok_height);
    controls_->button(control::kOk)->setIconSize(QSize(row - 4, row - 4));
    y += ok_height + gap;
    controls_->progress()->setGeometry(panel_left, y, panel_width, 8);
    y += 8 + gap;
    for (int index = 0; index < rows; ++index) {
        if (index == rows - kBottomRows)
            y = std::max(y, height() - kMargin - kBottomRows * row - (kBottomRows - 1) * gap);
        const auto& pair = kRows[index];
        if (pair[1] == 0) {
            controls_->widget(pair[0])->setGeometry(panel_left, y, panel_width, row);
        } else {
            controls_->widget(pair[0])->setGeometry(panel_left, y, button_width, row);
            controls_->widget(pair[1])->setGeometry(panel_left + button_width + kGap, y,
                                                    button_width, row);
        }
        y += row + gap;
    }

    // Marker column: strike-outs, then the colours that fit.
    const int marker_left = panel_left - kGap - kMarkerWidth - kGap;
    const int group_height = height() - 2 * kMargin;
    const int shown_colours = shown_hideable_colours(height_in_units(group_height));
    const int shown = control::kFirstHideable - control::kStrikeOut0 + shown_colours;
    const int pitch = std::min(kMarkerWidth, group_height / std::max(shown, 1));
    for (int number = control::kStrikeOut0; number <= control::kColourPurple; ++number) {
        QWidget* button = controls_->widget(number);
        const int index = number - control::kStrikeOut0;
        button->setVisible(index < shown);
        button->setGeometry(marker_left, kMargin + index * pitch, kMarkerWidth, pitch - 2);
        static_cast<QAbstractButton*>(button)->setIconSize(QSize(pitch - 8, pitch - 8));
    }

    // The board, with room for a line of information under it.
    const int board_width = std::max(0, marker_left - kGap - kMargin);
    const int board_height = std::max(0, height() - 2 * kMargin - information_line_height() - 2);
    const int side = std::min(board_width, board_height);
    board_widget_->setGeometry(kMargin, kMargin, side, side);
    board_widget_->layout_board(read_line_thickness(services_.settings));
    place_information_line();
}

int MainWindow::information_line_height() const {
    return QFontMetrics(font()).height() + 6;
}

void MainWindow::place_information_line() {
    // Under the grid, as wide as it; a longer text takes more lines where the
    // window has room below the board.
    const QRect grid = board_widget_->grid_rect().translated(board_widget_->pos());
    QLabel* line = controls_->string_info();
    const int one_line = information_line_height();
    const int top = grid.bottom() + 3;
    const int room = std::max(one_line, height() - kMargin - top);
    const int wanted = line->heightForWidth(grid.width()) + 4;
    line->setGeometry(grid.x(), top, grid.width(), std::clamp(wanted, one_line, room));
}

void MainWindow::set_tab_order() {
    // Tab walks the window as it reads: the board, the marker column from the
    // top, the OK button, then the panel row by row.
    QWidget* previous = board_widget_;
    const auto follow = [&previous](QWidget* next) {
        if (next == nullptr || (next->focusPolicy() & Qt::TabFocus) == 0) return;
        setTabOrder(previous, next);
        previous = next;
    };
    for (int number = control::kStrikeOut0; number <= control::kColourPurple; ++number)
        follow(controls_->widget(number));
    follow(controls_->widget(control::kOk));
    for (const auto& pair : kRows)
        for (const int number : pair)
            if (number != 0) follow(controls_->widget(number));
}

void MainWindow::apply_minimum_size() {
    setMinimumSize(units_to_pixels(kMinimumWidthUnits, kMinimumHeightUnits));
    place_controls();
}

void MainWindow::place_window(bool design_placement) {
    // The design placement: the first start's size, in the middle of the
    // primary screen.
    if (const QScreen* primary = QGuiApplication::primaryScreen(); primary != nullptr) {
        const QRect available = primary->availableGeometry();
        QRect design(QPoint(), first_start_window_size(available));
        design.moveCenter(available.center());
        resize(design.size());
        move(design.topLeft());
    } else {
        resize(design_window_size());
    }
    const std::optional<WindowPlacement> stored = read_window_placement(services_.settings);
    if (!stored || design_placement) return;
    QRect wanted = placement_to_pixels(*stored);
    wanted.setSize(wanted.size().expandedTo(minimumSize()));
    // A position from another screen layout must not hide the window.
    const QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen != nullptr && !screen->availableGeometry().intersects(wanted))
        wanted.moveTopLeft(screen->availableGeometry().topLeft());
    resize(wanted.size());
    move(wanted.topLeft());
}

void MainWindow::save_placement() {
    write_last_gen(services_.settings, last_level_);
    ClosingWindow closing;
    closing.minimized = isMinimized();
    closing.maximized = isMaximized() && !closing.minimized;
    const QRect normal = closing.maximized ? normalGeometry() : QRect(pos(), size());
    closing.normal = pixels_to_placement(normal);
    write_window_placement(services_.settings, closing);
}

}  // namespace app::window
