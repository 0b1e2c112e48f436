// Ctrl+C (SIGINT) and SIGTERM as events of the main thread's loop: the
// signal handler only writes the signal's number into a pipe, whose reading
// end the loop watches, so the program stops its work between events.
#pragma once

#include <signal.h>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace runtime {

class StopSignals {
  public:
    using Handler = std::function<void(int signal)>;

    // Catches the two signals for its lifetime and calls `handler` on the
    // thread that created it, once per signal; the previous handlers come back
    // afterwards. One watch at a time. Without a pipe the signals keep their
    // previous handling.
    explicit StopSignals(Handler handler);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Handles the signals that came and that the loop has not handled yet:
    // a caller about to act on other news (a job's end) hears a stop first.
    void poll() { read_signals(); }

  private:
    void read_signals();

    Handler handler_;
    int read_end_ = -1;
    int write_end_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction previous_int_ {};
    struct sigaction previous_term_ {};
};

// 128 + the signal's number (130 for SIGINT, 143 for SIGTERM), as a shell
// reports a program the signal ended.
constexpr int interrupted_exit_status(int signal) {
    return 128 + signal;
}

}  // namespace runtime
