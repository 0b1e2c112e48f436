#include "app/window/window_batch.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "app/batch_puzzle.h"
#include "app/headless_board_view.h"
#include "board/board.h"
#include "board/text_recogniser.h"
#include "engine/solution_count.h"
#include "tests/app/window/worker_window.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::read_file;
using test_support::TempFolder;
using test_support::WorkerWindow;

// The main window's part of a batch run: the board renders the puzzles, the
// displays are recorded, and the worker's finished event drives the batch.
class WindowBatchTest : public testing::Test {
  protected:
    // hand_over is off, so WorkerWindow leaves the worker's result to the batch. When the batch
    // moves on, batch_has_more is refreshed; dispatch_worker_message gets that flag and, while
    // more puzzles are to come, skips restoring the OK button text.
    WindowBatchTest() {
        window.hand_over = false;
        window.finished_hook = [this] {
            if (batch.on_finished() == app::window::WindowBatch::Progress::NextPuzzle)
                window.batch_has_more = batch.has_more();
        };
    }

    // Points the run at a file in the temporary folder and uses the txt template. A failed
    // ASSERT_TRUE returns from this helper only, so the calling test goes on. batch_has_more is
    // set before the first job finishes.
    void start(int count, const std::string& file, const std::string& level) {
        options.batch_count = count;
        options.output_file = (folder / file).string();
        options.template_name = "txt";
        options.level = level;
        options.symmetry = -1;
        ASSERT_TRUE(batch.start());
        window.batch_has_more = batch.has_more();
    }

    // In order, the hooks show an information text, hide it, show a time text, bring back the
    // clock, start a job and ask to close. Hiding and the clock are recorded as "(hidden)" and
    // "(clock)", so their place among the texts can be checked. A start records its level and
    // symmetry and fails when refuse_start is set or the worker refuses.
    app::window::WindowBatchHooks hooks() {
        return {
            [this](std::string_view text) { information.emplace_back(text); },
            [this] { information.emplace_back("(hidden)"); },
            [this](std::string_view text) { time_texts.emplace_back(text); },
            [this] { time_texts.emplace_back("(clock)"); },
            [this](int level, bool symmetric) {
                started.emplace_back(level, symmetric);
                return !refuse_start && window.worker.start(level, symmetric, &window);
            },
            [this] { ++close_requests; },
        };
    }
    // Renders the board's text in the requested format, capped at kMaxRenderedBytes. The blocks
    // passed in are not read, because board already draws from window.val and window.puzzle.
    app::window::WindowBatchWriting writing() {
        return {[this](std::string_view format, const board::VAL&, const board::PUZZLE&) {
                    std::string text;
                    board.RenderText(format, &text, app::kMaxRenderedBytes, false, true);
                    return text;
                },
                [this](std::string_view text) { shown.emplace_back(text); },
                app::english_level_text, nullptr};
    }

    // Members are built in declaration order. board needs window's blocks, and batch comes last
    // because hooks() and writing() capture this and the batch holds the options, blocks and
    // worker declared above it.
    TempFolder folder;
    WorkerWindow window;
    app::StartOptions options;
    app::HeadlessBoardView view;
    board::BoardSwitches switches;
    board::STRIKEOUTS strikeouts{};
    board::Board board{view, {window.val, window.puzzle, strikeouts}, switches};
    std::vector<std::string> information, time_texts, shown;
    std::vector<std::pair<int, bool>> started;
    int close_requests = 0;
    bool refuse_start = false;
    app::window::WindowBatch batch{
        options, {window.val, window.puzzle, strikeouts}, window.worker, hooks(), writing(), 99};
};

// The puzzles of a text file: each one's text ends with its level name and
// a blank line.
std::vector<std::string> puzzle_texts(const std::string& file, const std::string& level_name) {
    // Splits the file at each "\r\n<level name>\r\n\r\n" and keeps the text before it; text after
    // the last separator is dropped. For example "A\r\nVery Easy\r\n\r\nB\r\nVery Easy\r\n\r\n"
    // gives {"A", "B"}.
    std::vector<std::string> texts;
    const std::string end = "\r\n" + level_name + "\r\n\r\n";
    for (std::size_t from = 0, found; (found = file.find(end, from)) != std::string::npos;
         from = found + end.size())
        texts.push_back(file.substr(from, found - from));
    return texts;
}

// For three Very Easy puzzles the time text counts 3, 2, 1 and is blank at the end, batch_count
// goes back to 0, and nothing reaches the show hook.
TEST_F(WindowBatchTest, WritesEveryPuzzleCountingDownAndAsksToClose) {
    start(3, "out.txt", "1");
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return close_requests == 1; }));

    EXPECT_EQ(batch.summary().written, 3);
    EXPECT_FALSE(batch.active());
    EXPECT_EQ(options.batch_count, 0);
    EXPECT_EQ(window.finished, 3);
    EXPECT_EQ(time_texts, (std::vector<std::string>{"3", "2", "1", ""}));
    EXPECT_EQ(information, (std::vector<std::string>{"(3)  Very Easy", "(2)  Very Easy",
                                                     "(1)  Very Easy", "(hidden)"}));
    ASSERT_EQ(started.size(), 3u);
    for (const auto& [level, symmetric] : started) EXPECT_EQ(level, 1);
    EXPECT_TRUE(shown.empty());

    // Each puzzle in the file is a new, uniquely solvable one.
    const std::string file = read_file(folder / "out.txt").value_or("");
    const std::vector<std::string> texts = puzzle_texts(file, "Very Easy");
    ASSERT_EQ(texts.size(), 3u) << file;
    std::vector<std::array<std::uint8_t, 81>> puzzles;
    for (const std::string& text : texts) {
        const auto recognised = board::recognise_puzzle(text, board::default_symbols(0), 0);
        ASSERT_TRUE(recognised.has_value()) << text;
        engine::CellGrid grid = recognised->values, solution{};
        engine::SolveStats stats{};
        stats.solutions = 101;
        // A count of 1 means each written puzzle has exactly one solution.
        EXPECT_EQ(engine::count_solutions(grid, solution, stats, nullptr, nullptr, 0), 1);
        puzzles.push_back(recognised->values);
    }
    // Only neighbours are compared, so puzzles 0 and 2 could still match.
    EXPECT_NE(puzzles[0], puzzles[1]);
    EXPECT_NE(puzzles[1], puzzles[2]);
    EXPECT_EQ(app::puzzle_title(window.val), "Very Easy");
}

// Waits for a 2082 message with lparam 5 while the first of five puzzles is made, then cancels the
// job and stops the batch. After the one finished event no job starts, no close is asked for, the
// clock comes back, and no file is made because nothing was written.
TEST_F(WindowBatchTest, CancelEndsTheRunAndKeepsTheWindowOpen) {
    start(5, "long.txt", "17");
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return window.count(2082, 5) > 0; }));
    EXPECT_TRUE(batch.has_more());
    window.state.request_cancel();
    batch.stop();
    EXPECT_FALSE(batch.has_more());
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return window.finished == 1; }));

    EXPECT_EQ(close_requests, 0);
    EXPECT_EQ(options.batch_count, 0);
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(time_texts.back(), "(clock)");
    EXPECT_EQ(information.back(), "(hidden)");
    EXPECT_FALSE(std::filesystem::exists(folder / "long.txt"));
}

// A stop signal while the second puzzle is made: its job is cancelled, the
// first puzzle stays whole, nothing more is written, and the run ends as
// after its last puzzle, naming the signal; the signals' handling comes back.
TEST_F(WindowBatchTest, AStopSignalCancelsTheJobKeepsWhatIsWrittenAndEndsTheRun) {
    // This hook ignores the Progress result. It raises SIGTERM once, right after the first puzzle
    // is written and the next job has started.
    bool raised = false;
    window.finished_hook = [this, &raised] {
        batch.on_finished();
        window.batch_has_more = batch.has_more();
        if (!raised && batch.summary().written == 1) {
            raised = true;
            std::raise(SIGTERM);
        }
    };
    start(50, "stopped.txt", "1");
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return close_requests == 1; }));

    // not_generated stays 0, so the cancelled second job is not counted as a puzzle that could not
    // be made.
    EXPECT_EQ(batch.summary().interrupted_by, SIGTERM);
    EXPECT_EQ(batch.summary().written, 1);
    EXPECT_EQ(batch.summary().not_generated, 0);
    EXPECT_EQ(started.size(), 2u);
    EXPECT_FALSE(batch.active());
    EXPECT_EQ(options.batch_count, 0);
    EXPECT_EQ(time_texts.back(), "");
    ASSERT_GE(information.size(), 2u);
    EXPECT_EQ(information[information.size() - 2], "Interrupted after 1 puzzles");
    EXPECT_EQ(information.back(), "(hidden)");
    const std::string file = read_file(folder / "stopped.txt").value_or("");
    ASSERT_EQ(puzzle_texts(file, "Very Easy").size(), 1u) << file;
    EXPECT_TRUE(file.ends_with("Very Easy\r\n\r\n"));
    // sigaction with a null new action only reads the handler in force.
    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}

// A call to on_finished while the first job still runs reports NextPuzzle but changes nothing:
// batch_count stays 2, no job starts and nothing counts as not generated. Stopping and cancelling
// then let the running job send its finished event.
TEST_F(WindowBatchTest, ALateFinishWhileAPuzzleIsGeneratedIsIgnored) {
    start(2, "late.txt", "17");
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return window.count(2082, 5) > 0; }));
    EXPECT_EQ(batch.on_finished(), app::window::WindowBatch::Progress::NextPuzzle);
    EXPECT_EQ(options.batch_count, 2);
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(batch.summary().not_generated, 0);
    batch.stop();
    window.state.request_cancel();
    ASSERT_TRUE(WorkerWindow::pump_until([&] { return window.finished == 1; }));
}

// With every start refused, the run ends inside start() without the event loop. Each puzzle gets
// its own failure text and is counted, the close is asked for at once, and no file is made.
TEST_F(WindowBatchTest, PuzzlesTheWorkerCannotStartAreCountedAndTheRunEnds) {
    refuse_start = true;
    start(2, "refused.txt", "1");
    EXPECT_EQ(started.size(), 2u);
    EXPECT_EQ(close_requests, 1);
    EXPECT_EQ(batch.summary().not_generated, 2);
    EXPECT_EQ(information,
              (std::vector<std::string>{
                  "(2)  Very Easy", "No puzzle could be generated for: Very Easy", "(1)  Very Easy",
                  "No puzzle could be generated for: Very Easy", "(hidden)"}));
    EXPECT_FALSE(std::filesystem::exists(folder / "refused.txt"));
}

// Zero and negative counts give an empty text, and positive counts are written as plain digits.
TEST(WindowBatchText, RemainingCountIsBlankAtZero) {
    EXPECT_EQ(app::window::remaining_count_text(0), "");
    EXPECT_EQ(app::window::remaining_count_text(-1), "");
    EXPECT_EQ(app::window::remaining_count_text(17), "17");
    EXPECT_EQ(app::window::remaining_count_text(999999), "999999");
}

}  // namespace
