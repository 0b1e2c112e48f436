/*
 * Runs puzzle generation on a thread of its own, one job at a time. start builds a Job holding its
 * own cancel, ended and succeeded flags and a locked result slot, hands the cancel flag to the
 * worker state and launches run. run reports progress through WindowProgress, stores a successful
 * result, posts the ready value, then sets the flags and posts the finished message. The window
 * thread then calls take_result and finish, which joins the thread, ends the job in the worker
 * state and beeps.
 */
#include "app/window/generation_worker.h"

#include <mutex>
#include <utility>

#include "app/window/worker_messages.h"
#include "runtime/beep.h"
#include "runtime/window_messages.h"

namespace app::window {

void WindowProgress::post(int tag, int value) {
    runtime::post_message(window_, {kMsgEngineProgress, tag, value});
}

// The tag is ignored: every pending progress message for the window is removed, whatever its tag.
void WindowProgress::drop_pending(int) {
    runtime::remove_posted_messages(window_, kMsgEngineProgress);
}

struct GenerationWorker::Job {
    std::atomic<bool> cancel{false};
    // Set before the job's 2099 is posted.
    std::atomic<bool> ended{false};
    std::atomic<bool> succeeded{false};
    std::mutex result_lock;
    std::optional<engine::GenerationResult> result;
};

GenerationWorker::GenerationWorker(WorkerState& state, std::uint32_t seed)
    : state_(state), random_(seed) {}

GenerationWorker::~GenerationWorker() {
    request_stop();
    join();
    // A job that was started but never finished would leave the worker state marked running, so it
    // is ended here.
    if (!finished_) state_.end_job();
}

bool GenerationWorker::start(int level, bool symmetric, QObject* window,
                             std::optional<std::chrono::seconds> time_limit) {
    // Refused until the previous job has set ended; after that, join only waits for its last post
    // to return.
    if (job_ != nullptr && !job_->ended.load()) return false;
    join();
    // Without a time limit the deadline is the latest time point, so it is never reached.
    const auto deadline = time_limit ? std::chrono::steady_clock::now() + *time_limit
                                     : std::chrono::steady_clock::time_point::max();
    auto job = std::make_unique<Job>();
    // The cancel flag is registered before the thread exists, so a stop asked for through the
    // worker state reaches the job from its start.
    state_.begin_job(job->cancel);
    job_ = std::move(job);
    finished_ = false;
    thread_ =
        std::thread(&GenerationWorker::run, this, job_.get(), level, symmetric, window, deadline);
    return true;
}

void GenerationWorker::run(Job* job, int level, bool symmetric, QObject* window,
                           std::chrono::steady_clock::time_point deadline) {
    WindowProgress progress(window);
    engine::JobContext context;
    context.cancel = &job->cancel;
    context.deadline = deadline;
    context.progress = &progress;
    context.tag = kProgressControl;
    // The random source is the worker's alone while a job runs.
    engine::GenerationResult result =
        engine::run_generation_job(level, symmetric, context, random_);
    const bool success = result.success;
    if (success) {
        {
            const std::lock_guard lock(job->result_lock);
            // Under the lock because take_result reads the slot from the window thread.
            job->result = result;
        }
        runtime::post_message(window, {kMsgEngineProgress, kProgressControl, kProgressDone});
    }
    // succeeded is stored before ended, so finish, once it sees ended, reads the job's real
    // outcome.
    job->succeeded = success;
    job->ended = true;
    runtime::post_message(window, {kMsgWorkerFinished, 1, -1});
}

void GenerationWorker::request_stop() {
    if (job_ != nullptr) job_->cancel = true;
}

std::optional<engine::GenerationResult> GenerationWorker::take_result() {
    if (job_ == nullptr) return std::nullopt;
    const std::lock_guard lock(job_->result_lock);
    return std::exchange(job_->result, std::nullopt);
}

bool GenerationWorker::finish() {
    // finished_ starts true, so with no job the first test returns before job_ is read.
    if (finished_ || !job_->ended.load()) return false;
    join();
    finished_ = true;
    state_.end_job();
    // Sounds on the window's thread when the job's end is handled.
    runtime::beep(job_->succeeded.load() ? runtime::Beep::Default : runtime::Beep::Error);
    return true;
}

void GenerationWorker::join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace app::window
