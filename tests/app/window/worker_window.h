// A stand-in for the main window in the worker tests: it receives the
// worker's messages, records them, and handles them as the window does
// (work done: take the result over into its blocks; finished: end the job).
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <chrono>
#include <functional>
#include <vector>

#include "app/window/generation_worker.h"
#include "app/window/puzzle_handover.h"
#include "app/window/worker_messages.h"
#include "app/window/worker_state.h"
#include "board/puzzle_blocks.h"
#include "runtime/beep.h"
#include "runtime/window_messages.h"

namespace test_support {

class WorkerWindow : public QObject, public app::window::WorkerEventSink {
  public:
    app::window::WorkerState state;
    app::window::GenerationWorker worker{state, 20261212};
    board::VAL val{};
    board::PUZZLE puzzle{};
    std::vector<runtime::WindowMessage> received;
    std::vector<int> progress_shown;
    std::vector<runtime::Beep> beeps;
    int finished = 0;
    bool hand_over = true;      // false while a batch takes the results
    bool finish_worker = true;  // false to hold back the idle mark
    std::function<void()> finished_hook;

    WorkerWindow() {
        runtime::set_beep_listener([this](runtime::Beep kind) { beeps.push_back(kind); });
    }
    ~WorkerWindow() override { runtime::set_beep_listener({}); }

    int count(int message, std::intptr_t lparam) const {
        int n = 0;
        for (const runtime::WindowMessage& m : received)
            n += m.message == message && m.lparam == lparam ? 1 : 0;
        return n;
    }

    // Runs the event loop until `done` holds or `timeout` has passed.
    static bool pump_until(const std::function<bool()>& done,
                           std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    void on_progress(int value) override {
        if (state.marked_running()) progress_shown.push_back(value);
    }
    void on_work_done() override {
        if (!hand_over) return;
        if (const auto result = worker.take_result())
            app::window::puzzle_handover(*result, val, puzzle);
    }
    void on_finished() override {
        if (finish_worker) worker.finish();
        ++finished;
        if (finished_hook) finished_hook();
    }
    void on_check_failed() override {}
    void on_window_event(int) override {}
    void on_completed_shown() override {}
    void restore_ok_button_text() override {}

    bool batch_has_more = false;

  protected:
    bool event(QEvent* event) override {
        if (const runtime::WindowMessage* message =
                runtime::WindowMessageEvent::message_of(event)) {
            received.push_back(*message);
            app::window::dispatch_worker_message(*message, *this, batch_has_more);
            return true;
        }
        return QObject::event(event);
    }
};

}  // namespace test_support
