/*
 * Carries out the header's transitions. begin_job and end_job bracket one job, and each stop
 * request updates the state and then sets the job's cancel flag through stop_job.
 */
#include "app/window/worker_state.h"

namespace app::window {

void WorkerState::begin_job(std::atomic<bool>& cancel) {
    cancel_ = &cancel;
    state_ = kRunning;
    busy_ = true;
}

void WorkerState::end_job() {
    cancel_ = nullptr;
    busy_ = false;
    state_ = kIdle;
}

void WorkerState::stop_job() {
    if (cancel_ != nullptr) cancel_->store(true);
}

void WorkerState::request_cancel() {
    if (!busy()) return;
    state_ = kCancelRequest;
    stop_job();
}

void WorkerState::press_close_button() {
    if (!busy()) return;
    int expected = kRunning;
    // Only a running state becomes idle; after Cancel the state stays 2.
    state_.compare_exchange_strong(expected, kIdle);
    stop_job();
}

CloseDecision WorkerState::on_system_close() {
    if (!busy()) return {};
    const int state = value();
    // Example: starting from 0, the requests give 2, 4, 6 and 8, and the fifth request ends the
    // program with exit code 8.
    if (state >= kEndProgramAt) return {CloseDecision::Action::EndProgram, state};
    state_ = state + kCloseRequestStep;
    stop_job();
    return {CloseDecision::Action::Refuse, 0};
}

}  // namespace app::window
