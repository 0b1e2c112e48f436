#include "app/window/command_button.h"

#include <QMouseEvent>

namespace app::window {

void CommandButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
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
        right_pressed_ = false;
        event->accept();
        if (counts) emit right_clicked();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

}  // namespace app::window
