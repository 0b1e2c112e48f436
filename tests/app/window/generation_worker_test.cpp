#include "app/window/generation_worker.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/solution_count.h"
#include "tests/app/window/worker_window.h"

namespace {

using std::chrono::milliseconds;
using test_support::WorkerWindow;

constexpr int kProgress = app::window::kMsgEngineProgress;
constexpr int kFinished = app::window::kMsgWorkerFinished;

// The puzzle on the window's blocks, and whether it is unique with ORG as
// its solution.
bool holds_unique_puzzle_with_its_solution(const WorkerWindow& window) {
    engine::CellGrid grid{}, solution{};
    for (int cell = 1; cell <= board::kCells; ++cell) grid[cell - 1] = window.val.V[cell];
    engine::SolveStats stats{};
    stats.solutions = 101;
    if (engine::count_solutions(grid, solution, stats, nullptr, nullptr, 0) != 1) return false;
    for (int cell = 1; cell <= board::kCells; ++cell)
        if (window.puzzle.ORG[cell] != solution[cell - 1]) return false;
    return true;
}

// Nothing of the worker's arrives after its 2099.
void expect_finished_last(const WorkerWindow& window) {
    ASSERT_FALSE(window.received.empty());
    const runtime::WindowMessage& last = window.received.back();
    EXPECT_EQ(last.message, kFinished);
    EXPECT_EQ(last.wparam, 1);
    EXPECT_EQ(last.lparam, -1);
    for (const runtime::WindowMessage& m : window.received)
        if (m.message == kProgress) {
            EXPECT_EQ(m.wparam, app::window::kProgressControl);
        }
}

TEST(GenerationWorker, LevelOneEndsWithDoneThenFinishedAndHandsOverAUniquePuzzle) {
    WorkerWindow window;
    ASSERT_TRUE(window.worker.start(1, true, &window));
    EXPECT_TRUE(window.worker.active());
    EXPECT_TRUE(window.state.busy());
    EXPECT_EQ(window.state.value(), app::window::WorkerState::kRunning);
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return window.finished == 1; }));
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return !window.beeps.empty(); }));

    expect_finished_last(window);
    ASSERT_GE(window.received.size(), 2u);
    const runtime::WindowMessage& done = window.received[window.received.size() - 2];
    EXPECT_EQ(done.message, kProgress);
    EXPECT_EQ(done.lparam, -1);
    EXPECT_EQ(window.count(kProgress, -1), 1);
    EXPECT_EQ(window.progress_shown.back(), 100);
    EXPECT_EQ(window.beeps, std::vector{runtime::Beep::Default});
    EXPECT_FALSE(window.worker.active());
    EXPECT_FALSE(window.state.busy());
    EXPECT_EQ(window.state.value(), app::window::WorkerState::kIdle);
    EXPECT_TRUE(holds_unique_puzzle_with_its_solution(window));
    // The result is handed over once.
    EXPECT_FALSE(window.worker.take_result().has_value());
}

// 10 givens are never reached, so the search runs until its attempts are used
// up, a long time: it reports its progress, refuses a second start, and a
// Cancel from the main thread ends it at once, leaving the old puzzle on the
// board.
TEST(GenerationWorker, CancelStopsALongGenerationQuicklyAndKeepsTheOldPuzzle) {
    WorkerWindow window;
    window.val.V[1] = 7;
    window.puzzle.ORG[1] = 7;
    ASSERT_TRUE(window.worker.start(10, false, &window));
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return !window.progress_shown.empty(); }));
    EXPECT_EQ(window.progress_shown.front(), engine::kProgressStart);
    EXPECT_FALSE(window.worker.start(1, true, &window));
    WorkerWindow::pump_until([] { return false; }, milliseconds(300));
    ASSERT_EQ(window.finished, 0);

    const auto cancelled = std::chrono::steady_clock::now();
    window.state.request_cancel();
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return window.finished == 1; }, milliseconds(2000)));
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, milliseconds(2000));
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return !window.beeps.empty(); }));

    expect_finished_last(window);
    EXPECT_EQ(window.count(kProgress, -1), 0);
    EXPECT_EQ(window.beeps, std::vector{runtime::Beep::Error});
    EXPECT_FALSE(window.state.busy());
    EXPECT_EQ(window.val.V[1], 7);
    for (int cell = 2; cell <= board::kCells; ++cell) EXPECT_EQ(window.val.V[cell], 0);
    EXPECT_FALSE(window.worker.take_result().has_value());
}

// A batch's job ends by itself at its time limit: 10 givens are never
// reached, and the deepest puzzle found comes as a success.
TEST(GenerationWorker, ATimeLimitEndsAGivenCountWithTheDeepestPuzzleFound) {
    WorkerWindow window;
    ASSERT_TRUE(window.worker.start(10, false, &window, std::chrono::seconds(1)));
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return window.finished == 1; }));
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return !window.beeps.empty(); }));

    expect_finished_last(window);
    EXPECT_EQ(window.count(kProgress, -1), 1);
    EXPECT_EQ(window.beeps, std::vector{runtime::Beep::Default});
    EXPECT_TRUE(holds_unique_puzzle_with_its_solution(window));
    int givens = 0;
    for (int cell = 1; cell <= board::kCells; ++cell) givens += window.val.V[cell] != 0 ? 1 : 0;
    EXPECT_GT(givens, 10);
    EXPECT_LT(givens, 40);
}

// The finished mark of a job that is handled only after the next job has
// started must neither mark the worker idle nor stop the new job.
TEST(GenerationWorker, ALateFinishOfTheLastJobNeverStopsTheNextOne) {
    WorkerWindow window;
    window.finish_worker = false;
    ASSERT_TRUE(window.worker.start(1, true, &window));
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return window.finished == 1; }));

    // The first job has ended; the next one starts before its end is handled.
    ASSERT_TRUE(window.worker.start(1, false, &window));
    EXPECT_FALSE(window.worker.finish());
    EXPECT_TRUE(window.state.busy());
    EXPECT_EQ(window.state.value(), app::window::WorkerState::kRunning);

    window.finish_worker = true;
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return window.finished == 2; }));
    EXPECT_EQ(window.count(kProgress, -1), 2);
    EXPECT_FALSE(window.state.busy());
    EXPECT_TRUE(holds_unique_puzzle_with_its_solution(window));
    // Only the job whose end was handled sounds.
    EXPECT_EQ(window.beeps, (std::vector{runtime::Beep::Default}));
}

TEST(GenerationWorker, DestroyingTheWorkerStopsAndJoinsItsJob) {
    WorkerWindow window;
    app::window::WorkerState state;
    const auto started = std::chrono::steady_clock::now();
    {
        app::window::GenerationWorker worker(state, 7);
        ASSERT_TRUE(worker.start(10, true, &window));
        ASSERT_TRUE(WorkerWindow::pump_until([&] { return window.count(kProgress, 5) > 0; }));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_FALSE(state.busy());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.count(kProgress, -1), 0);
}

TEST(WindowProgress, PostsUnderTheProgressControlAndDropsWhatIsPending) {
    WorkerWindow window;
    app::window::WindowProgress progress(&window);
    progress.post(app::window::kProgressControl, 11);
    progress.post(app::window::kProgressControl, 16);
    runtime::post_message(&window, {kFinished, 0, 42});
    progress.drop_pending(app::window::kProgressControl);
    progress.post(app::window::kProgressControl, 22);
    QCoreApplication::processEvents();
    ASSERT_EQ(window.received.size(), 2u);
    EXPECT_EQ(window.received[0].message, kFinished);
    EXPECT_EQ(window.received[1].message, kProgress);
    EXPECT_EQ(window.received[1].wparam, app::window::kProgressControl);
    EXPECT_EQ(window.received[1].lparam, 22);
}

}  // namespace
