/*
 * Starts a child program and polls it on a timer; once it has ended, the poll hands the elapsed
 * time to the stored callback.
 */
#include "app/window/program_wait.h"

namespace app::window {

ProgramWait::ProgramWait(QObject* parent) : QObject(parent) {
    poll_timer_.setInterval(kPollMilliseconds);
    connect(&poll_timer_, &QTimer::timeout, this, &ProgramWait::poll);
}

bool ProgramWait::start(const std::filesystem::path& program,
                        const std::vector<std::string>& arguments, Ended ended) {
    if (child_.start(program, arguments)) return false;
    started_ = clock_();
    ended_ = std::move(ended);
    poll_timer_.start();
    return true;
}

void ProgramWait::poll() {
    if (!child_.poll()) return;
    poll_timer_.stop();
    const auto took = clock_() - started_;
    // ended_ is emptied before it is called, so it runs once and may start a new wait.
    std::exchange(ended_, {})(took);
}

}  // namespace app::window
