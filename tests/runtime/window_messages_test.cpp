/*
 * Checks delivery of WindowMessage values to a QObject: post_message queues a WindowMessageEvent
 * that the event loop of the object's thread hands over in posting order; remove_posted_messages
 * drops queued messages with one message number; send_message from another thread blocks until the
 * owning thread has handled it, and on the owning thread it is handled at once. Recorder picks
 * those events out of its event stream and keeps each message with whether it was handled on the
 * main thread.
 */
#include "runtime/window_messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <thread>
#include <vector>

namespace {

// Records the window messages it receives, in order, with the thread.
class Recorder : public QObject {
  public:
    std::vector<runtime::WindowMessage> received;
    std::vector<bool> on_main_thread;

  protected:
    // message_of returns null for other events, which go on to QObject::event; returning true
    // marks the message as handled.
    bool event(QEvent* event) override {
        if (const runtime::WindowMessage* message =
                runtime::WindowMessageEvent::message_of(event)) {
            received.push_back(*message);
            on_main_thread.push_back(QThread::currentThread() == qApp->thread());
            return true;
        }
        return QObject::event(event);
    }
};

TEST(WindowMessages, PostedMessagesArriveInOrderOnTheMainThread) {
    Recorder window;
    std::thread worker([&window] {
        // The message number comes first and lparam last.
        runtime::post_message(&window, {2082, 39, 5});
        runtime::post_message(&window, {2099, 1, -1});
    });
    worker.join();
    // Posting from the worker delivers nothing until the main thread processes events.
    EXPECT_TRUE(window.received.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(window.received.size(), 2u);
    EXPECT_EQ(window.received[0].message, 2082);
    EXPECT_EQ(window.received[0].lparam, 5);
    EXPECT_EQ(window.received[1].message, 2099);
    EXPECT_EQ(window.on_main_thread, (std::vector{true, true}));
}

TEST(WindowMessages, RemovingOneKindKeepsTheOthers) {
    Recorder window;
    runtime::post_message(&window, {2082, 39, 11});
    runtime::post_message(&window, {2149, 0, 0});
    runtime::post_message(&window, {2082, 39, 17});
    // Both queued 2082 messages are dropped and 2149 is kept.
    runtime::remove_posted_messages(&window, 2082);
    QCoreApplication::processEvents();
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].message, 2149);
}

TEST(WindowMessages, SendFromAWorkerWaitsUntilHandled) {
    Recorder window;
    bool handled_before_return = false;
    std::thread worker([&] {
        // Blocks until the main thread has handled the message, so received is filled before the
        // check below.
        runtime::send_message(&window, {2082, 39, -1});
        handled_before_return = !window.received.empty();
    });
    // The main thread serves the sent message while the worker waits.
    while (window.received.empty()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    EXPECT_TRUE(handled_before_return);
    EXPECT_TRUE(window.on_main_thread.at(0));
}

TEST(WindowMessages, SendOnTheWindowsOwnThreadIsImmediate) {
    Recorder window;
    // On the window's own thread the message is handled before send_message returns true.
    EXPECT_TRUE(runtime::send_message(&window, {2099, 0, 1}));
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].lparam, 1);
}

}  // namespace
