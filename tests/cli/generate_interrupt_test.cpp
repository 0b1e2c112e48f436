#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "cli/generate.h"

namespace {

// Ten givens are never reached: without a signal the run would take the whole
// time limit for each puzzle.
cli::Options endless_run() {
    cli::Options options;
    options.command = cli::Command::generate;
    options.level = 10;
    options.count = 3;
    options.seed = 1;
    options.time_limit = 600;
    return options;
}

TEST(GenerateInterrupt, SignalCancelsTheRunAndTheStatusSaysWhich) {
    struct Case {
        int signal;
        int status;
    };
    for (const Case c : {Case{SIGINT, 130}, Case{SIGTERM, 143}}) {
        SCOPED_TRACE(c.signal);
        std::ostringstream out, err;
        std::jthread sender([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::raise(c.signal);
        });
        EXPECT_EQ(cli::run_generate(endless_run(), out, err), c.status);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), "redizi-engine: interrupted after 0 of 3 puzzles\n");
    }
}

// Outside a run the signals do what they did before.
TEST(GenerateInterrupt, PreviousHandlersComeBack) {
    static std::sig_atomic_t seen = 0;
    const auto previous = std::signal(SIGINT, [](int) { seen = 1; });
    cli::Options options = endless_run();
    options.level = 1;
    options.count = 1;
    std::ostringstream out, err;
    EXPECT_EQ(cli::run_generate(options, out, err), 0);
    std::raise(SIGINT);
    EXPECT_EQ(seen, 1);
    std::signal(SIGINT, previous);
}

}  // namespace
