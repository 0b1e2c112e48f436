// A program the window waits for while the event loop goes on: started as
// our child with its arguments as they are, and asked every tenth of a second
// whether it has ended. Polling a child is cheap and needs nothing the
// system might lack (no pidfd, no SIGCHLD handler of our own that would
// fight Qt's for the children of QProcess).
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "utility/child_program.h"

namespace app::window {

class ProgramWait : public QObject {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Ended = std::function<void(std::chrono::steady_clock::duration took)>;

    explicit ProgramWait(QObject* parent = nullptr);

    // Starts the program; `ended` is called with the time it took once it has
    // ended. False, and no call, when it could not start.
    bool start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               Ended ended);
    bool waiting() const { return child_.running(); }

    // Tests measure the run on a clock of their own.
    void set_clock(Clock clock) { clock_ = std::move(clock); }

  private:
    void poll();

    static constexpr int kPollMilliseconds = 100;

    utility::ChildProgram child_;
    QTimer poll_timer_;
    Clock clock_ = [] { return std::chrono::steady_clock::now(); };
    std::chrono::steady_clock::time_point started_;
    Ended ended_;
};

}  // namespace app::window
