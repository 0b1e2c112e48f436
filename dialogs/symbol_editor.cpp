/*
 * Keeps the nine symbol bytes in symbols_ and makes the nine line edits mirror them. Typing
 * reaches take_over through textEdited, while arrows and the wheel are caught by the group box's
 * event filter on each entry. Every change goes through set_symbol and then mark_duplicates, which
 * recolours repeated entries and enables the undo button only while the symbols differ from the
 * defaults. load must run before use, since it supplies those defaults, the font and the first
 * symbols.
 */
#include "dialogs/symbol_editor.h"

#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QWheelEvent>

#include "runtime/text_codec.h"

namespace dialogs {

namespace {

// The colour of a repeated symbol: red, also in a selection.
constexpr QRgb kDuplicate = qRgb(255, 0, 0);

std::optional<Arrow> arrow_of(int key) {
    switch (key) {
        case Qt::Key_Left:
            return Arrow::Left;
        case Qt::Key_Right:
            return Arrow::Right;
        case Qt::Key_Up:
            return Arrow::Up;
        case Qt::Key_Down:
            return Arrow::Down;
        default:
            return std::nullopt;
    }
}

// 0 is the empty entry; any other code is one byte converted with runtime::from_1252.
QString symbol_text(std::uint8_t symbol) {
    if (symbol == 0) return {};
    const char byte = static_cast<char>(symbol);
    return runtime::from_1252(std::string_view(&byte, 1));
}

}  // namespace

SymbolEditor::SymbolEditor(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("?GROUPKS"));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(4);
    for (int number = 1; number <= 9; ++number) {
        // Entry n sits at row (n-1)/3 and column (n-1)%3, with its label one grid column to the
        // left; entry 5 is row 1, label in column 2 and entry in column 3.
        const int row = (number - 1) / 3;
        const int column = (number - 1) % 3;
        auto* label = new QLabel(QString::number(number), this);
        label->setObjectName(QStringLiteral("?STRINGABC%1").arg(number));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* entry = new QLineEdit(this);
        entry->setObjectName(QStringLiteral("?LOC:KS_%1").arg(number));
        entry->setMaxLength(2);
        entry->setAlignment(Qt::AlignCenter);
        entry->installEventFilter(this);
        label->setBuddy(entry);
        // textEdited fires only for the user's edits, not for setText, so set_symbol rewriting the
        // text does not call take_over again.
        connect(entry, &QLineEdit::textEdited, this, [this, number] { take_over(number); });
        entries_[static_cast<std::size_t>(number - 1)] = entry;
        grid->addWidget(label, row, column * 2);
        grid->addWidget(entry, row, column * 2 + 1);
    }
    undo_ = new QPushButton(this);
    undo_->setObjectName(QStringLiteral("?BUTTONUNDO"));
    undo_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    connect(undo_, &QPushButton::clicked, this, &SymbolEditor::restore_defaults);
    // The undo button spans all three rows in column 6, and the stretch on column 7 keeps the grid
    // packed to the left.
    grid->addWidget(undo_, 0, 6, 3, 1, Qt::AlignCenter);
    grid->setColumnStretch(7, 1);
}

void SymbolEditor::load(const SymbolBytes& defaults, const SymbolBytes& current,
                        const QFont& font) {
    defaults_ = defaults;
    for (int number = 1; number <= 9; ++number) {
        entry(number)->setFont(font);
        // Room for two symbols of the entry's font, whatever its size.
        entry(number)->setFixedWidth(QFontMetrics(font).horizontalAdvance(QStringLiteral("WW")) +
                                     12);
        // Each entry shows the current symbol, while the defaults are only stored for the undo
        // button and its enabled state.
        set_symbol(number, current[static_cast<std::size_t>(number - 1)]);
    }
    mark_duplicates();
}

void SymbolEditor::select_entry(int number) {
    entry(number)->setFocus(Qt::OtherFocusReason);
    entry(number)->selectAll();
}

int SymbolEditor::number_of(const QObject* entry) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i] == entry) return static_cast<int>(i) + 1;
    return 0;
}

bool SymbolEditor::eventFilter(QObject* watched, QEvent* event) {
    const int number = number_of(watched);
    // Only the nine entries are handled here; any other watched object goes to the base class.
    if (number == 0) return QGroupBox::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // With Ctrl or Alt held the key is left to the entry itself, so such an arrow is not a
        // move between entries.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        if (const std::optional<Arrow> arrow = arrow_of(key->key())) {
            select_entry(entry_after_arrow(number, *arrow));
            return true;
        }
    } else if (event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // A purely horizontal turn has no vertical delta; it is swallowed and changes nothing.
        if (delta == 0) return true;
        // A positive turn is away from the user.
        set_symbol(number,
                   symbol_after_wheel(symbols_[static_cast<std::size_t>(number - 1)], delta < 0));
        entry(number)->selectAll();
        mark_duplicates();
        return true;
    }
    return false;
}

void SymbolEditor::take_over(int number) {
    const std::string bytes = runtime::to_1252(entry(number)->text());
    // Only the first byte counts. With the text selected a new key replaces it, and if "AB"
    // arises, 'A' is kept and shown alone.
    set_symbol(number, bytes.empty() ? 0 : static_cast<std::uint8_t>(bytes.front()));
    entry(number)->selectAll();
    mark_duplicates();
}

void SymbolEditor::set_symbol(int number, std::uint8_t symbol) {
    symbols_[static_cast<std::size_t>(number - 1)] = symbol;
    QLineEdit* shown = entry(number);
    const QString text = symbol_text(symbol);
    // The text is set only when it differs, so an unchanged entry keeps its cursor and selection.
    if (shown->text() != text) shown->setText(text);
}

void SymbolEditor::mark_duplicates() {
    const std::uint16_t repeated = duplicate_entries(symbols_);
    for (int number = 1; number <= 9; ++number) {
        QLineEdit* shown = entry(number);
        const QColor colour =
            (repeated >> (number - 1)) & 1 ? QColor(kDuplicate) : QColor(Qt::black);
        QPalette palette = shown->palette();
        palette.setColor(QPalette::Text, colour);
        // Setting the highlighted text colour as well keeps a repeated symbol red while it is
        // selected.
        palette.setColor(QPalette::HighlightedText, colour);
        shown->setPalette(palette);
    }
    undo_->setEnabled(symbols_ != defaults_);
}

void SymbolEditor::restore_defaults() {
    for (int number = 1; number <= 9; ++number)
        set_symbol(number, defaults_[static_cast<std::size_t>(number - 1)]);
    mark_duplicates();
}

}  // namespace dialogs
