/*
 * Uses a self-pipe for SIGINT and SIGTERM. The constructor makes a non-blocking pipe, publishes
 * its write end to the handler and installs the handler. Each signal becomes one byte in the pipe.
 * A notifier on the read end, or poll(), drains the bytes and calls the stored handler once per
 * byte.
 */
#include "runtime/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <utility>

namespace runtime {

namespace {

// The handler has no object to reach, so the write end is shared here; -1 makes a late signal
// write nothing.
std::atomic<int> signal_pipe{-1};

// write() is async-signal-safe; errno belongs to the code the signal interrupted.
extern "C" void on_stop_signal(int number) {
    const int saved_errno = errno;
    const int pipe = signal_pipe.load();
    if (pipe >= 0) {
        const auto byte = static_cast<unsigned char>(number);
        [[maybe_unused]] const ssize_t written = ::write(pipe, &byte, 1);
    }
    errno = saved_errno;
}

}  // namespace

StopSignals::StopSignals(Handler handler) : handler_(std::move(handler)) {
    int ends[2];
    // With non-blocking ends, a full pipe makes the handler's write fail instead of hanging inside
    // the signal, and the drain loop stops once the pipe is empty.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    read_end_ = ends[0];
    write_end_ = ends[1];
    notifier_ = std::make_unique<QSocketNotifier>(read_end_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { read_signals(); });
    signal_pipe = write_end_;
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    // Other threads' system calls go on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previous_int_);
    sigaction(SIGTERM, &action, &previous_term_);
}

StopSignals::~StopSignals() {
    if (read_end_ < 0) return;
    // Handlers come back and the pipe is unpublished before the ends close, so no handler writes
    // to a closed descriptor.
    sigaction(SIGINT, &previous_int_, nullptr);
    sigaction(SIGTERM, &previous_term_, nullptr);
    signal_pipe = -1;
    notifier_.reset();
    ::close(read_end_);
    ::close(write_end_);
}

void StopSignals::read_signals() {
    unsigned char numbers[16];
    ssize_t count = 0;
    // A signal number fits in one byte, so each byte read is one signal.
    while ((count = ::read(read_end_, numbers, sizeof numbers)) > 0)
        for (ssize_t i = 0; i < count; ++i) handler_(numbers[i]);
}

}  // namespace runtime
