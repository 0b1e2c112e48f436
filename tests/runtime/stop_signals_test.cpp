/*
 * Checks that a StopSignals object, while it lives, turns SIGINT and SIGTERM into calls of its
 * callback made later on the main thread by the event loop, never inside the signal handler, and
 * that the handlers in place before it come back when it is destroyed. The test installs its own
 * do-nothing handler first, so that its return can be seen, and puts the process's original
 * handlers back at the end.
 */
#include "runtime/stop_signals.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

namespace {

struct Received {
    std::vector<int> numbers;
    std::vector<bool> on_main_thread;
};

// Runs the event loop until `count` signals arrived or 10 s passed.
bool wait_for(const Received& received, std::size_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (received.numbers.size() < count) {
        if (std::chrono::steady_clock::now() > end) return false;
        // Each round waits at most 5 ms for events before checking the count and the deadline
        // again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Does nothing; its address only tells whether this handler is the one in place.
void record(int) {}

TEST(StopSignals, EachSignalArrivesOnTheLoopsThreadAndTheOldHandlersComeBack) {
    struct sigaction mine {};
    mine.sa_handler = record;
    sigemptyset(&mine.sa_mask);
    struct sigaction saved_int {
    }, saved_term{};
    // The original handlers are kept to be restored at the very end.
    sigaction(SIGINT, &mine, &saved_int);
    sigaction(SIGTERM, &mine, &saved_term);

    Received received;
    {
        const runtime::StopSignals watch([&received](int signal) {
            received.numbers.push_back(signal);
            received.on_main_thread.push_back(QThread::currentThread() == qApp->thread());
        });
        // raise delivers the signal to this thread before returning, so the handler has already
        // run by the next check.
        std::raise(SIGTERM);
        std::raise(SIGINT);
        // Nothing is handled inside the signal handler itself.
        EXPECT_TRUE(received.numbers.empty());
        ASSERT_TRUE(wait_for(received, 2));
        // A signal sent to another thread still reaches the loop.
        std::thread other([] { pthread_kill(pthread_self(), SIGTERM); });
        other.join();
        ASSERT_TRUE(wait_for(received, 3));
    }
    EXPECT_EQ(received.numbers, (std::vector{SIGTERM, SIGINT, SIGTERM}));
    EXPECT_EQ(received.on_main_thread, (std::vector{true, true, true}));

    struct sigaction current {};
    sigaction(SIGINT, nullptr, &current);
    // record being in place again shows the handler saved at construction was restored.
    EXPECT_EQ(current.sa_handler, record);
    sigaction(SIGTERM, nullptr, &current);
    EXPECT_EQ(current.sa_handler, record);
    sigaction(SIGINT, &saved_int, nullptr);
    sigaction(SIGTERM, &saved_term, nullptr);
}

}  // namespace
