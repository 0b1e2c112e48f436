/*
 * One handler for SIGINT and SIGTERM records the signal's number and raises a shared flag; the
 * constructor clears both and saves the old handlers, the destructor restores them, and callers
 * read flag() and exit_status().
 */
#include "cli/interrupt.h"

#include <signal.h>

namespace cli {

namespace {

std::atomic<bool> caught{false};
volatile sig_atomic_t caught_signal = 0;
struct sigaction previous_int {};
struct sigaction previous_term {};

// Only lock-free stores: safe in a signal handler.
extern "C" void on_signal(int number) {
    caught_signal = number;
    caught.store(true);
}

}  // namespace

InterruptWatch::InterruptWatch() {
    // A signal caught under an earlier watch must not count for this one.
    caught = false;
    caught_signal = 0;
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous_int);
    sigaction(SIGTERM, &action, &previous_term);
}

InterruptWatch::~InterruptWatch() {
    sigaction(SIGINT, &previous_int, nullptr);
    sigaction(SIGTERM, &previous_term, nullptr);
}

const std::atomic<bool>& InterruptWatch::flag() const {
    return caught;
}

int InterruptWatch::exit_status() const {
    return 128 + caught_signal;
}

}  // namespace cli
