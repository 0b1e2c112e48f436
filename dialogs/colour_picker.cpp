/*
 * Shows the mark colours as a four-column grid of buttons and returns the one chosen. The
 * constructor orders the given colours by the fixed label list, builds the buttons and focuses the
 * current colour. Clicks and Alt+letter go through choose, which records the colour and accepts.
 * done clears the choice on any other ending and saves the window position that the constructor
 * restored.
 */
#include "dialogs/colour_picker.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "dialogs/apply_skin.h"
#include "dialogs/window_position.h"

namespace dialogs {

namespace {

constexpr std::string_view kWindowName = "P122$COLORWINDOW";
constexpr int kColumns = 4;

// The buttons row by row.
constexpr std::array<std::string_view, 12> kOrder = {
    "?BUTTONCW", "?BUTTONCL", "?BUTTONCS", "?BUTTONCM", "?BUTTONCA", "?BUTTONCR",
    "?BUTTONCB", "?BUTTONCO", "?BUTTONCF", "?BUTTONCY", "?BUTTONCG", "?BUTTONCP",
};

}  // namespace

ColourPickerWindow::ColourPickerWindow(QWidget* parent, utility::Profile& settings,
                                       std::span<const PickerColour> colours, std::int32_t current)
    : QDialog(parent), settings_(settings) {
    setObjectName(QString::fromLatin1(kWindowName.data(), kWindowName.size()));
    for (const std::string_view label : kOrder) {
        // Colours follow kOrder whatever the span's order; a label missing from the span leaves no
        // gap, and a colour whose label is not listed gets no button.
        const auto found = std::ranges::find(colours, label, &PickerColour::label);
        if (found != colours.end()) colours_.push_back(*found);
    }
    auto* grid = new QGridLayout(this);
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(
            QString::fromLatin1(colours_[i].label.data(), colours_[i].label.size()));
        button->setIcon(colours_[i].icon);
        button->setAutoDefault(false);
        button->setToolTip(QStringLiteral("Alt+") + QChar::fromLatin1(colours_[i].letter));
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i); });
        // The filter lets Up and Down on a focused button move by rows before the button handles
        // them.
        button->installEventFilter(this);
        grid->addWidget(button, static_cast<int>(i) / kColumns, static_cast<int>(i) % kColumns);
        buttons_.push_back(button);
    }
    grid->setSizeConstraint(QLayout::SetFixedSize);
    ApplySkin(*this, nullptr, true);
    restore_window_position(*this, settings_, kWindowName);

    // White stands for no mark: a cell without one starts on white.
    const std::int32_t focused = current == 0 ? 16777215 : current;
    const auto at = std::ranges::find(colours_, focused, &PickerColour::colour);
    // A current colour with no button focuses the first button; with no buttons nothing gets the
    // focus.
    if (!buttons_.empty())
        buttons_[at == colours_.end() ? 0 : static_cast<std::size_t>(at - colours_.begin())]
            ->setFocus();
}

QPushButton* ColourPickerWindow::button(std::string_view label) const {
    for (std::size_t i = 0; i < colours_.size(); ++i)
        if (colours_[i].label == label) return buttons_[i];
    return nullptr;
}

void ColourPickerWindow::choose(std::size_t index) {
    chosen_ = colours_[index].colour;
    accept();
}

bool ColourPickerWindow::move_by_rows(const QKeyEvent& event) {
    // The keypad flag is masked so keypad arrows count as plain ones.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier || (event.key() != Qt::Key_Down && event.key() != Qt::Key_Up))
        return false;
    const int rows = event.key() == Qt::Key_Down ? 1 : -1;
    const auto focused = std::ranges::find(buttons_, focusWidget());
    // A row key without a focused button is still swallowed.
    if (focused == buttons_.end()) return true;
    const int count = static_cast<int>(buttons_.size());
    const int row_count = (count + kColumns - 1) / kColumns;
    const int index = static_cast<int>(focused - buttons_.begin());
    int row = (index / kColumns + rows + row_count) % row_count;
    // A shorter last row: go on to a row that has this column.
    while (row * kColumns + index % kColumns >= count) row = (row + rows + row_count) % row_count;
    buttons_[static_cast<std::size_t>(row * kColumns + index % kColumns)]->setFocus();
    return true;
}

bool ColourPickerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && move_by_rows(*static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void ColourPickerWindow::keyPressEvent(QKeyEvent* event) {
    if (move_by_rows(*event)) return;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::AltModifier && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        const char letter = static_cast<char>('A' + (event->key() - Qt::Key_A));
        const auto found = std::ranges::find(colours_, letter, &PickerColour::letter);
        // An Alt letter with no matching colour falls through to QDialog.
        if (found != colours_.end()) {
            choose(static_cast<std::size_t>(found - colours_.begin()));
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void ColourPickerWindow::done(int result) {
    // Any ending but Accepted clears the choice, so only choose leaves a colour; the position is
    // saved on every ending.
    if (result != Accepted) chosen_.reset();
    save_window_position(*this, settings_, kWindowName);
    QDialog::done(result);
}

std::optional<std::int32_t> PickColour(QWidget* parent, utility::Profile& settings,
                                       std::span<const PickerColour> colours,
                                       std::int32_t current) {
    ColourPickerWindow picker(parent, settings, colours, current);
    // exec's result is not needed, since chosen already tells whether a colour was picked.
    picker.exec();
    return picker.chosen();
}

}  // namespace dialogs
