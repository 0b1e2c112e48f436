/*
 * Adds to Qt's button and check box a keyboard-focus ring, painted over the normal drawing. The
 * button also gets a right-click signal and accepts Enter as a press. A right press only records
 * whether the button was enabled, and the matching release emits right_clicked if it ends inside
 * the button.
 */
#include "app/window/command_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace app::window {

namespace {

void paint_keyboard_focus(QWidget& control, QStyle::State state) {
    const QStyle::State keyboard_focus = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    // Both flags must be set, so focus that did not come from the keyboard draws no ring.
    if ((state & keyboard_focus) != keyboard_focus) return;
    QPainter painter(&control);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal kRing = 2;
    painter.setPen(QPen(control.palette().color(QPalette::Highlight).darker(160), kRing));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is inset by the pen width so the 2-pixel ring stays inside the control.
    painter.drawRoundedRect(QRectF(control.rect()).adjusted(kRing, kRing, -kRing, -kRing), 2, 2);
}

}  // namespace

void CommandButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // The right press is accepted here and never reaches QPushButton, so the button does not
        // take on a pressed look.
        right_pressed_ = isEnabled();
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void CommandButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        const bool on_button = rect().contains(event->position().toPoint());
        const bool counts = right_pressed_ && on_button;
        // The flag is reset before emitting, so each press yields at most one signal.
        right_pressed_ = false;
        event->accept();
        if (counts) emit right_clicked();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter counts too, because KeypadModifier is ignored. Enter with any other modifier
    // goes to QPushButton.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    paint_keyboard_focus(*this, option.state);
}

void CommandCheckBox::paintEvent(QPaintEvent* event) {
    QCheckBox::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    paint_keyboard_focus(*this, option.state);
}

}  // namespace app::window
