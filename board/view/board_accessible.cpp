/*
 * Exposes BoardWidget to assistive technology as a table whose children are per-cell interfaces
 * created on demand. install_board_accessibility registers a factory once, and Qt then asks it for
 * the widget's interface. BoardAccessible registers one CellAccessible per child index on first
 * request and deletes them all when it is destroyed. Each cell interface holds a guarded pointer
 * to the widget, so once the widget is gone it reports itself invalid and answers with empty
 * values. send() turns the widget's focus and change notifications into events addressed by child
 * index, which is the cell number minus one.
 */
#include "board/view/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>
#include <array>

#include "board/board.h"
#include "board/view/board_widget.h"
#include "board/view/cell_painter.h"

namespace board_view {

namespace {

// One cell: an interface of its own, owned by the board's interface.
class CellAccessible : public QAccessibleInterface {
  public:
    // Cell numbers are 1-based, so child index i holds cell i + 1.
    CellAccessible(BoardWidget* widget, int cell) : widget_(widget), cell_(cell) {}

    // QPointer clears itself when the widget is destroyed, so validity follows the widget's
    // lifetime.
    bool isValid() const override { return !widget_.isNull(); }
    // The cell has no QObject of its own; its text, rect and state are derived from the widget on
    // each query.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return widget_ ? widget_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        if (!widget_) return {};
        const board::Board* board = widget_->board();
        if (kind == QAccessible::Name)
            return accessible_cell_name(board, cell_, widget_->cell_words());
        if (kind == QAccessible::Description)
            return accessible_cell_description(board, cell_, widget_->cell_words());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return widget_ ? widget_->cell_rect(cell_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // Selected marks the board's current cell, focused also needs the widget to hold keyboard
    // focus, and readOnly follows the puzzle's lock flag for this cell.
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!widget_) return state;
        const board::Board* board = widget_->board();
        const bool current = board != nullptr && board->current_cell() == cell_;
        state.focusable = true;
        state.selectable = true;
        state.selected = current;
        state.focused = current && widget_->hasFocus();
        state.readOnly = board != nullptr && board::is_locked(board->puzzle(), cell_);
        return state;
    }

  private:
    QPointer<BoardWidget> widget_;
    int cell_;
};

class BoardAccessible : public QAccessibleWidget {
  public:
    explicit BoardAccessible(BoardWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Table, QStringLiteral("Sudoku board")) {}
    // Cell interfaces live in Qt's registry and are released by id; slots still 0 were never
    // created.
    ~BoardAccessible() override {
        for (const QAccessible::Id id : children_)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return board::kCells; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= board::kCells) return nullptr;
        // The slot is taken by reference so the first request registers the interface and stores
        // its id, and later requests reuse it; children_ is mutable because child() is const.
        QAccessible::Id& id = children_[index];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new CellAccessible(board(), index + 1));
        return QAccessible::accessibleInterface(id);
    }
    // Only cells already handed out can match, so unregistered slots are skipped.
    int indexOfChild(const QAccessibleInterface* child_interface) const override {
        for (int i = 0; i < board::kCells; ++i)
            if (children_[i] != 0 &&
                QAccessible::accessibleInterface(children_[i]) == child_interface)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Qt passes screen coordinates, so they are mapped into the widget before hit-testing;
        // gaps and points outside the grid give 0 and no child.
        const int cell = board()->cell_at(board()->mapFromGlobal(QPoint(x, y)));
        return cell != 0 ? child(cell - 1) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // No child has focus when there is no board, no current cell, or the widget itself lacks
        // focus.
        const int cell = board()->board() != nullptr ? board()->board()->current_cell() : 0;
        return cell != 0 && board()->hasFocus() ? child(cell - 1) : nullptr;
    }

  private:
    BoardWidget* board() const { return static_cast<BoardWidget*>(widget()); }

    // Zero means the cell's interface has not been registered yet.
    mutable std::array<QAccessible::Id, board::kCells> children_{};
};

QAccessibleInterface* board_accessible_factory(const QString& class_name, QObject* object) {
    // Qt consults each installed factory; returning null for other classes leaves them to other
    // factories or the default handling.
    if (class_name == QLatin1String(BoardWidget::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType())
        return new BoardAccessible(static_cast<BoardWidget*>(object));
    return nullptr;
}

void send(BoardWidget& widget, int cell, QAccessible::Event kind) {
    // Skips the work when no assistive client is listening, and drops cell numbers that would give
    // an invalid child index.
    if (!QAccessible::isActive() || cell < 1 || cell > board::kCells) return;
    QAccessibleEvent event(&widget, kind);
    event.setChild(cell - 1);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

QString accessible_cell_name(const board::Board* board, int cell, const CellWords& words) {
    // For cell 23: row 22 / 9 + 1 = 3, column 22 % 9 + 1 = 5, giving "row 3, column 5, empty" when
    // the cell has no value.
    const int row = (cell - 1) / 9 + 1;
    const int column = (cell - 1) % 9 + 1;
    const QString value = board != nullptr ? look_of_cell(*board, cell).value : QString();
    return QStringLiteral("%1 %2, %3 %4, %5")
        .arg(words.row)
        .arg(row)
        .arg(words.column)
        .arg(column)
        .arg(value.isEmpty() ? words.empty : value);
}

QString accessible_cell_description(const board::Board* board, int cell, const CellWords& words) {
    // Joins the given marker and "candidates 1 4 7" with "; ", skipping empty candidate strings;
    // the result is empty when neither part applies.
    if (board == nullptr) return {};
    QStringList parts;
    if (board::is_given(board->puzzle(), cell)) parts << words.given;
    QStringList candidates;
    for (const QString& candidate : look_of_cell(*board, cell).candidates)
        if (!candidate.isEmpty()) candidates << candidate;
    if (!candidates.isEmpty()) parts << words.candidates + QLatin1Char(' ') + candidates.join(' ');
    return parts.join(QStringLiteral("; "));
}

void install_board_accessibility() {
    // A function-local static runs its initialiser exactly once, so constructing several widgets
    // installs the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(board_accessible_factory);
        return true;
    }();
    (void)installed;
}

void announce_current_cell(BoardWidget& widget, int cell) {
    send(widget, cell, QAccessible::Focus);
}

void announce_cell_changed(BoardWidget& widget, int cell) {
    send(widget, cell, QAccessible::NameChanged);
}

}  // namespace board_view
