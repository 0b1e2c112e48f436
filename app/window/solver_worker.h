// Solve, Complete, Check, Info and the silent check on a thread of their own,
// one job at a time beside the generator (they share the worker state). The
// job only computes; the window applies its result on the main thread.
//
//   main thread                     worker thread
//   start(input, window)            run_solver_job
//                                   -> 2082 (39, 5) from the count, stale ones dropped
//                                   -> 2082 (39, -1) when Solve found the solution
//                                   -> 2099 (1, -1), or (0, 0 valid / 1 wrong)
//                                      after a silent check that checked
//   on 2099:  finish() gives the result and marks the worker idle
#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "app/solver_job.h"
#include "app/window/worker_state.h"

namespace app::window {

struct SolverOutcome {
    SolverMode mode = SolverMode::Count;
    SolverResult result;
    bool cancelled = false;  // Cancel or Close asked the job to stop: nothing is shown
};

class SolverWorker {
  public:
    explicit SolverWorker(WorkerState& state);
    // Stops a running job and waits for its thread.
    ~SolverWorker();
    SolverWorker(const SolverWorker&) = delete;
    SolverWorker& operator=(const SolverWorker&) = delete;

    // Starts a job that reports to `window` (which outlives the job); marks
    // the worker state running. False while the previous job is at work.
    bool start(const SolverInput& input, QObject* window);
    // Handles the job's 2099: joins its thread, marks the worker idle and
    // returns the outcome; nothing when no job has ended since the last call.
    std::optional<SolverOutcome> finish();
    // A job was started and has not been finished.
    bool active() const { return job_ != nullptr && !finished_; }

  private:
    struct Job;
    static void run(Job* job, QObject* window);
    void join();

    WorkerState& state_;
    std::unique_ptr<Job> job_;
    std::thread thread_;
    bool finished_ = true;
};

}  // namespace app::window
