/*
 * Runs one solver job at a time on its own thread. start creates a Job, registers its cancel flag
 * with the shared WorkerState and launches run. run posts progress and then the finished message.
 * finish, called on that message, joins the thread, ends the job in the state and returns the
 * outcome. The Job stays owned by job_ until the next start or destruction, so run's raw pointer
 * stays valid while the thread runs.
 */
#include "app/window/solver_worker.h"

#include "app/window/generation_worker.h"
#include "app/window/worker_messages.h"
#include "runtime/window_messages.h"

namespace app::window {

struct SolverWorker::Job {
    SolverInput input;
    std::atomic<bool> cancel{false};
    // Set, with the result written, before the job's 2099 is posted.
    std::atomic<bool> ended{false};
    SolverResult result;
};

SolverWorker::SolverWorker(WorkerState& state) : state_(state) {}

SolverWorker::~SolverWorker() {
    // The job is cancelled first, so the join does not wait for a whole solve.
    if (job_ != nullptr) job_->cancel = true;
    join();
    // The state is ended here only if finish has not already ended it.
    if (!finished_) state_.end_job();
}

bool SolverWorker::start(const SolverInput& input, QObject* window) {
    // A job that has not ended blocks a new start.
    if (job_ != nullptr && !job_->ended.load()) return false;
    // The previous thread must be joined before thread_ is reassigned, because assigning to a
    // joinable std::thread terminates the program.
    join();
    auto job = std::make_unique<Job>();
    job->input = input;
    state_.begin_job(job->cancel);
    job_ = std::move(job);
    finished_ = false;
    thread_ = std::thread(&SolverWorker::run, job_.get(), window);
    return true;
}

void SolverWorker::run(Job* job, QObject* window) {
    WindowProgress progress(window);
    job->result = run_solver_job(job->input, &progress, kProgressControl, &job->cancel);
    const SolverMode mode = job->input.mode;
    if (mode == SolverMode::Solve && job->result.solutions == 1)
        runtime::post_message(window, {kMsgEngineProgress, kProgressControl, kProgressDone});
    // ended is set after the result is written and before the message is posted, so finish accepts
    // that message.
    job->ended = true;
    if (mode == SolverMode::SilentCheck && !job->result.too_few)
        runtime::post_message(window, {kMsgWorkerFinished, 0, job->result.valid ? 0 : 1});
    else
        runtime::post_message(window, {kMsgWorkerFinished, 1, -1});
}

std::optional<SolverOutcome> SolverWorker::finish() {
    // Duplicate or stale finished messages give nothing.
    if (job_ == nullptr || finished_ || !job_->ended.load()) return std::nullopt;
    join();
    finished_ = true;
    state_.end_job();
    return SolverOutcome{job_->input.mode, job_->result, job_->cancel.load()};
}

void SolverWorker::join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace app::window
