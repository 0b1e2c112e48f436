/*
 * `shown_` keeps this object from pushing a second override cursor or restoring one it did not
 * push.
 */
#include "runtime/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace runtime {

void BusyCursor::show() {
    if (shown_) return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    shown_ = true;
}

void BusyCursor::hide() {
    if (!shown_) return;
    QGuiApplication::restoreOverrideCursor();
    shown_ = false;
}

}  // namespace runtime
