// The program-wide state of the one background worker, and the close rules
// that depend on it. Only the main thread changes it; a running job reads its
// own cancel flag, which every stop request here also sets.
//
//   0      a worker runs
//   1      idle (no worker), or, while one runs, the close button asked it to stop
//   2      Cancel asked the worker to stop
//   +2     each close request from the system while a worker runs
//   >= 7   the next close request from the system ends the program at once
//
// The worker never writes the state itself: the main thread marks it idle when
// it handles the worker's end, so a late mark can never stop the next job.
#pragma once

#include <atomic>

namespace app::window {

struct CloseDecision {
    enum class Action {
        Close,       // no worker runs: the window may close
        Refuse,      // a stop request was made; the window stays
        EndProgram,  // the worker ignored every request: end with exit_code
    };
    Action action = Action::Close;
    int exit_code = 0;
};

class WorkerState {
  public:
    static constexpr int kRunning = 0;
    static constexpr int kIdle = 1;
    static constexpr int kCancelRequest = 2;
    static constexpr int kCloseRequestStep = 2;
    static constexpr int kEndProgramAt = 7;

    // A job starts: state 0, busy; stop requests set `cancel` until it ends.
    void begin_job(std::atomic<bool>& cancel);
    // The job has ended: idle, no longer busy.
    void end_job();

    // Set from a job's start to its end: the window refuses most input.
    bool busy() const { return busy_.load(); }
    int value() const { return state_.load(); }
    // A progress value is shown only while nobody asked the worker to stop.
    bool marked_running() const { return busy() && value() == kRunning; }

    // Cancel (?OKBUTTON while a worker runs).
    void request_cancel();
    // ?CLOSEBUTTON while a worker runs: a state of 0 becomes 1.
    void press_close_button();
    // A close request from the system (close box, Alt+F4, Esc).
    CloseDecision on_system_close();

  private:
    void stop_job();

    std::atomic<int> state_{kIdle};
    std::atomic<bool> busy_{false};
    std::atomic<bool>* cancel_ = nullptr;
};

}  // namespace app::window
