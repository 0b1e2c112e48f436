// The messages a worker thread sends the main window, and what each one means
// to the window. The window receives them on its own thread and hands them to
// dispatch_worker_message, which calls the matching event handler:
//
//   2082  39  0..100   progress
//   2082  39  -1       the work is done (bar to 100, then the work-done event)
//   2099  1   -1       generator or solver finished
//   2099  1   >= 0     ignored
//   2099  0   0        silent check finished
//   2099  0   1        silent check found the grid wrong
//   2099  0   v        window event v (3 is ignored)
//   2149  any any      the completed-puzzle message was shown
#pragma once

#include "runtime/window_messages.h"

namespace app::window {

inline constexpr int kMsgEngineProgress = 2082;
inline constexpr int kMsgWorkerFinished = 2099;
inline constexpr int kMsgCompletedShown = 2149;
// The number of the progress bar in the main window's control list; the
// worker's progress messages carry it.
inline constexpr int kProgressControl = 39;
inline constexpr int kProgressDone = -1;

// The window's handlers, all called on the main thread.
class WorkerEventSink {
  public:
    // A progress value 0-100; the window shows it only while its worker is
    // marked running (not after a stop request).
    virtual void on_progress(int value) = 0;
    // A result is ready: the window takes it over and finishes the generation.
    virtual void on_work_done() = 0;
    // The worker has ended (success, failure or stop).
    virtual void on_finished() = 0;
    // The silent check found the grid wrong.
    virtual void on_check_failed() = 0;
    virtual void on_window_event(int event) = 0;
    // The completed-puzzle message was shown: the play list moves on.
    virtual void on_completed_shown() = 0;
    // ?OKBUTTON shows Solve or Complete again instead of Cancel.
    virtual void restore_ok_button_text() = 0;

  protected:
    ~WorkerEventSink() = default;
};

// Turns a worker message into the window's events. `batch_has_more` is true
// while a batch run has more than one puzzle left: its Cancel button stays.
// Returns false for a message that is no worker message.
bool dispatch_worker_message(const runtime::WindowMessage& message, WorkerEventSink& sink,
                             bool batch_has_more);

}  // namespace app::window
