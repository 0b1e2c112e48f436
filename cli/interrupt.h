// Ctrl+C (SIGINT) and SIGTERM while puzzles are made: the running jobs are
// cancelled, what is finished is written whole, and the exit status tells
// that the run was interrupted.
#pragma once

#include <atomic>

namespace cli {

// Catches the two signals for its lifetime; the previous handlers come back
// afterwards. One watch at a time.
class InterruptWatch {
  public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // Set when a signal came: the cancel flag of every job of the run.
    const std::atomic<bool>& flag() const;
    bool interrupted() const { return flag().load(); }
    // 128 + the signal's number (130 for SIGINT, 143 for SIGTERM), as a shell
    // reports a program the signal ended.
    int exit_status() const;
};

}  // namespace cli
