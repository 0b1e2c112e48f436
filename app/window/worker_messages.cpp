/*
 * Turns one worker message into calls on the window's event sink. dispatch_worker_message chooses
 * by message number, then dispatch_progress and dispatch_finished read wparam and lparam to pick
 * the handler. The sink is only called, never kept. An unknown message number returns false so the
 * window handles it itself.
 */
#include "app/window/worker_messages.h"

namespace app::window {
namespace {

// The window event a silent check reports when it has nothing to say.
constexpr int kIgnoredWindowEvent = 3;

void dispatch_progress(const runtime::WindowMessage& message, WorkerEventSink& sink) {
    if (message.wparam != kProgressControl) return;
    // Example: lparam -1 gives on_progress(100) and then on_work_done, so the bar is full before
    // the result is taken over. lparam 150 matches neither branch and nothing is called.
    if (message.lparam == kProgressDone) {
        sink.on_progress(100);
        sink.on_work_done();
    } else if (message.lparam >= 0 && message.lparam <= 100) {
        sink.on_progress(static_cast<int>(message.lparam));
    }
}

void dispatch_finished(const runtime::WindowMessage& message, WorkerEventSink& sink,
                       bool batch_has_more) {
    if (message.wparam == 1) {
        // Only lparam -1 ends a job here; any other value is dropped.
        if (message.lparam != -1) return;
        if (!batch_has_more) sink.restore_ok_button_text();
        sink.on_finished();
    } else if (message.wparam == 0) {
        switch (message.lparam) {
            case 0:
                sink.on_finished();
                break;
            case 1:
                sink.on_check_failed();
                break;
            case kIgnoredWindowEvent:
                break;
            default:
                sink.on_window_event(static_cast<int>(message.lparam));
        }
    }
}

}  // namespace

bool dispatch_worker_message(const runtime::WindowMessage& message, WorkerEventSink& sink,
                             bool batch_has_more) {
    switch (message.message) {
        case kMsgEngineProgress:
            dispatch_progress(message, sink);
            return true;
        case kMsgWorkerFinished:
            dispatch_finished(message, sink, batch_has_more);
            return true;
        case kMsgCompletedShown:
            sink.on_completed_shown();
            return true;
        default:
            return false;
    }
}

}  // namespace app::window
