// Window messages between threads: a worker posts or sends a numbered
// message with two values to a window; the window handles it on the main
// thread. Each message number is its own event type, so the pending
// messages of one kind can be removed without touching the others.
#pragma once

#include <QEvent>
#include <QObject>
#include <cstdint>

namespace runtime {

struct WindowMessage {
    int message = 0;
    std::intptr_t wparam = 0;
    std::intptr_t lparam = 0;
};

class WindowMessageEvent : public QEvent {
  public:
    explicit WindowMessageEvent(const WindowMessage& message);
    const WindowMessage& message() const { return message_; }

    // The event type of a message number (1 to 60000).
    static QEvent::Type type_of(int message);
    // The message carried by an event, or nullptr when it is no window message.
    static const WindowMessage* message_of(const QEvent* event);

  private:
    WindowMessage message_;
};

// Queues the message for the window and returns at once; safe from any thread.
void post_message(QObject* window, const WindowMessage& message);

// Delivers the message on the window's thread and returns when it has been
// handled. From that thread itself it is delivered at once. Returns false
// when the event loop is gone and the message could not be delivered.
bool send_message(QObject* window, const WindowMessage& message);

// Drops the window's queued messages with this number.
void remove_posted_messages(QObject* window, int message);

}  // namespace runtime
