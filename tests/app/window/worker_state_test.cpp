#include "app/window/worker_state.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using app::window::CloseDecision;
using app::window::WorkerState;
using Action = CloseDecision::Action;

class WorkerStateTest : public testing::Test {
  protected:
    WorkerState state;
    std::atomic<bool> cancel{false};
};

TEST_F(WorkerStateTest, IdleWindowClosesAtOnce) {
    EXPECT_FALSE(state.busy());
    EXPECT_EQ(state.value(), WorkerState::kIdle);
    EXPECT_EQ(state.on_system_close().action, Action::Close);
    // Requests without a worker change nothing.
    state.request_cancel();
    state.press_close_button();
    EXPECT_EQ(state.value(), WorkerState::kIdle);
}

TEST_F(WorkerStateTest, AJobRunsFromBeginToEnd) {
    state.begin_job(cancel);
    EXPECT_TRUE(state.busy());
    EXPECT_TRUE(state.marked_running());
    EXPECT_EQ(state.value(), WorkerState::kRunning);
    state.end_job();
    EXPECT_FALSE(state.busy());
    EXPECT_EQ(state.value(), WorkerState::kIdle);
    EXPECT_FALSE(cancel.load());
}

TEST_F(WorkerStateTest, CancelAsksTheJobToStop) {
    state.begin_job(cancel);
    state.request_cancel();
    EXPECT_EQ(state.value(), WorkerState::kCancelRequest);
    EXPECT_TRUE(cancel.load());
    EXPECT_FALSE(state.marked_running());
    EXPECT_TRUE(state.busy());
}

TEST_F(WorkerStateTest, CloseButtonTurnsRunningIntoOne) {
    state.begin_job(cancel);
    state.press_close_button();
    EXPECT_EQ(state.value(), 1);
    EXPECT_TRUE(cancel.load());
    // After Cancel the close button leaves the request as it is.
    std::atomic<bool> second{false};
    state.begin_job(second);
    state.request_cancel();
    state.press_close_button();
    EXPECT_EQ(state.value(), 2);
}

// A worker that ignores every stop request: the fifth close request from the
// system ends the program with the state (8) as its exit code.
TEST_F(WorkerStateTest, FifthSystemCloseEndsTheProgramWithAStubbornWorker) {
    state.begin_job(cancel);
    for (const int expected : {2, 4, 6, 8}) {
        const CloseDecision decision = state.on_system_close();
        EXPECT_EQ(decision.action, Action::Refuse);
        EXPECT_EQ(state.value(), expected);
    }
    EXPECT_TRUE(cancel.load());
    const CloseDecision fifth = state.on_system_close();
    EXPECT_EQ(fifth.action, Action::EndProgram);
    EXPECT_EQ(fifth.exit_code, 8);
}

// Earlier stop requests count: after the close button (1) the fourth system
// close request already ends the program, with 7.
TEST_F(WorkerStateTest, CloseButtonFirstEndsAtSeven) {
    state.begin_job(cancel);
    state.press_close_button();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(state.on_system_close().action, Action::Refuse);
    EXPECT_EQ(state.value(), 7);
    const CloseDecision decision = state.on_system_close();
    EXPECT_EQ(decision.action, Action::EndProgram);
    EXPECT_EQ(decision.exit_code, 7);
}

TEST_F(WorkerStateTest, AWorkerThatStopsLetsTheWindowCloseNormally) {
    state.begin_job(cancel);
    EXPECT_EQ(state.on_system_close().action, Action::Refuse);
    state.end_job();
    EXPECT_EQ(state.on_system_close().action, Action::Close);
}

// Stop requests reach only the job that runs: an ended job's flag is
// forgotten, and the next job starts with its own clear flag.
TEST_F(WorkerStateTest, StopRequestsReachOnlyTheRunningJob) {
    state.begin_job(cancel);
    state.end_job();
    std::atomic<bool> next{false};
    state.begin_job(next);
    state.request_cancel();
    EXPECT_FALSE(cancel.load());
    EXPECT_TRUE(next.load());
}

}  // namespace
