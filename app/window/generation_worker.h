// New puzzles on a thread of their own. One job at a time: each has its own
// cancel flag, and a new job starts only after the previous thread has ended.
//
//   main thread                     worker thread
//   start(level, symmetric, window) run_generation_job
//                                   -> 2082 (39, 5 ... 93) posted, stale ones dropped
//                                   -> 2082 (39, -1) when a puzzle is ready
//                                   -> 2099 (1, -1)
//   on 2082/-1: take_result()
//   on 2099:    finish(), which sounds the beep of success or failure
//
// The final messages are posted like the progress: the main thread never has
// to serve the worker, so it may always join it without a deadlock, and the
// queue's order still puts them after every progress value.
#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

#include "app/window/worker_state.h"
#include "engine/generator.h"
#include "engine/progress.h"
#include "engine/random_source.h"

namespace app::window {

// Progress as the window's 2082 messages, posted under the job's tag; the
// pending ones are dropped before the job ends.
class WindowProgress final : public engine::ProgressReceiver {
  public:
    explicit WindowProgress(QObject* window) : window_(window) {}
    void post(int tag, int value) override;
    void drop_pending(int tag) override;

  private:
    QObject* window_;
};

class GenerationWorker {
  public:
    GenerationWorker(WorkerState& state, std::uint32_t seed);
    // Stops a running job and waits for its thread.
    ~GenerationWorker();
    GenerationWorker(const GenerationWorker&) = delete;
    GenerationWorker& operator=(const GenerationWorker&) = delete;

    // Starts a job that reports to `window` (which outlives the job); marks
    // the worker state running. With a time limit the job ends by itself: a
    // given count with the deepest puzzle found, a level without a puzzle.
    // False (nothing started) while the previous job is still at work.
    bool start(int level, bool symmetric, QObject* window,
               std::optional<std::chrono::seconds> time_limit = std::nullopt);
    // Asks the running job to stop; it ends within one removal test.
    void request_stop();
    // The job's puzzle, once, after its 2082/-1; nullopt before, after a
    // failure or a stop, and once taken.
    std::optional<engine::GenerationResult> take_result();
    // Handles the job's 2099: joins its thread, marks the worker idle and
    // beeps (default on success, error otherwise).
    // False when no job has ended since the last call (a late message).
    bool finish();
    // A job was started and has not been finished.
    bool active() const { return job_ != nullptr && !finished_; }

  private:
    struct Job;
    // The thread's body.
    void run(Job* job, int level, bool symmetric, QObject* window,
             std::chrono::steady_clock::time_point deadline);
    void join();

    WorkerState& state_;
    engine::RandomSource random_;
    std::unique_ptr<Job> job_;
    std::thread thread_;
    bool finished_ = true;
};

}  // namespace app::window
