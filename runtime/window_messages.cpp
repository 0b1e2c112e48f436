/*
 * Carries WindowMessage values as Qt events whose type is QEvent::User plus the message number. A
 * window's event handler recognises them with message_of, and removePostedEvents can drop the
 * posted events of one number. Posting hands Qt a heap event, which Qt deletes after delivery;
 * sending builds the event on the stack of the window's thread.
 */
#include "runtime/window_messages.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace runtime {

WindowMessageEvent::WindowMessageEvent(const WindowMessage& message)
    : QEvent(type_of(message.message)), message_(message) {}

QEvent::Type WindowMessageEvent::type_of(int message) {
    // Message 1 gives type 1001 and message 60000 gives 61000, which is still below
    // QEvent::MaxUser.
    return static_cast<QEvent::Type>(QEvent::User + message);
}

const WindowMessage* WindowMessageEvent::message_of(const QEvent* event) {
    const auto* carrier = dynamic_cast<const WindowMessageEvent*>(event);
    return carrier ? &carrier->message_ : nullptr;
}

void post_message(QObject* window, const WindowMessage& message) {
    QCoreApplication::postEvent(window, new WindowMessageEvent(message));
}

bool send_message(QObject* window, const WindowMessage& message) {
    if (window->thread() == QThread::currentThread()) {
        WindowMessageEvent event(message);
        QCoreApplication::sendEvent(window, &event);
        return true;
    }
    // The lambda runs on the window's thread while the calling thread waits for it.
    return QMetaObject::invokeMethod(
        window,
        [window, message] {
            WindowMessageEvent event(message);
            QCoreApplication::sendEvent(window, &event);
        },
        Qt::BlockingQueuedConnection);
}

void remove_posted_messages(QObject* window, int message) {
    QCoreApplication::removePostedEvents(window, WindowMessageEvent::type_of(message));
}

}  // namespace runtime
