/*
 * Checks dispatch_worker_message, which turns a worker's window message into calls on a
 * WorkerEventSink. A recording sink writes each call as a short word, and a table pairs each
 * message and batch flag with the calls expected, in order.
 */
#include "app/window/worker_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::window::dispatch_worker_message;

// Records the events as short words: "progress 40", "done", "finished", ...
class RecordingSink final : public app::window::WorkerEventSink {
  public:
    std::vector<std::string> events;

    void on_progress(int value) override { events.push_back("progress " + std::to_string(value)); }
    void on_work_done() override { events.emplace_back("done"); }
    void on_finished() override { events.emplace_back("finished"); }
    void on_check_failed() override { events.emplace_back("check failed"); }
    void on_window_event(int event) override { events.push_back("event " + std::to_string(event)); }
    void on_completed_shown() override { events.emplace_back("completed"); }
    void restore_ok_button_text() override { events.emplace_back("ok text"); }
};

struct Row {
    runtime::WindowMessage message;
    bool batch_has_more;
    std::vector<std::string> events;
};

TEST(WorkerMessages, EachRowOfTheTableGivesItsEvents) {
    using Events = std::vector<std::string>;
    // For 2082, only wparam 39 gives progress: lparam 0 to 100 as is, -1 as progress 100 then work
    // done, and 101 nothing. For 2099 wparam 1, only lparam -1 finishes, restoring the OK text
    // first unless the batch has more. For wparam 0, lparam 1 is a failed check, 3 is dropped, 0
    // finishes, and any other value is passed on as a window event.
    const Row rows[] = {
        {{2082, 39, 0}, false, Events{"progress 0"}},
        {{2082, 39, 55}, false, Events{"progress 55"}},
        {{2082, 39, 100}, false, Events{"progress 100"}},
        {{2082, 39, -1}, false, Events{"progress 100", "done"}},
        {{2082, 39, 101}, false, Events{}},
        {{2082, 12, 40}, false, Events{}},
        {{2099, 1, -1}, false, Events{"ok text", "finished"}},
        {{2099, 1, -1}, true, Events{"finished"}},
        {{2099, 1, 0}, false, Events{}},
        {{2099, 1, 7}, false, Events{}},
        {{2099, 1, -2}, false, Events{}},
        {{2099, 0, 0}, true, Events{"finished"}},
        {{2099, 0, 1}, false, Events{"check failed"}},
        {{2099, 0, 3}, false, Events{}},
        {{2099, 0, 2}, false, Events{"event 2"}},
        {{2099, 0, 42}, false, Events{"event 42"}},
        {{2099, 0, -5}, false, Events{"event -5"}},
        {{2099, 5, 0}, false, Events{}},
        {{2149, 0, 0}, false, Events{"completed"}},
        {{2149, 77, -3}, true, Events{"completed"}},
    };
    // A fresh sink for each row keeps the rows' events apart. The message is claimed even when it
    // gives no call.
    for (const Row& row : rows) {
        RecordingSink sink;
        EXPECT_TRUE(dispatch_worker_message(row.message, sink, row.batch_has_more));
        EXPECT_EQ(sink.events, row.events)
            << row.message.message << " " << row.message.wparam << " " << row.message.lparam;
    }
}

TEST(WorkerMessages, OtherMessagesAreNotTheWorkers) {
    // Numbers just around the handled ones return false and leave the sink untouched.
    for (const int number : {0, 2081, 2083, 2100, 2148, 2150}) {
        RecordingSink sink;
        EXPECT_FALSE(dispatch_worker_message({number, 39, -1}, sink, false)) << number;
        EXPECT_TRUE(sink.events.empty());
    }
}

}  // namespace
