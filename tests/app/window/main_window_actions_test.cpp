// The play actions of the configuration file in the window: loaded when a
// puzzle starts, fired by the solving time, the filled cells and the
// completion, and run with the window out of the way while their program is
// waited for. Files opened without waiting reach the desktop listener; waited
// programs are a stand-in script that records its arguments.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <string>
#include <vector>

#include "app/program_names.h"
#include "app/window/main_window.h"
#include "app/window/program_wait.h"
#include "runtime/choosers.h"
#include "runtime/desktop.h"
#include "runtime/message_hook.h"
#include "tests/app/solver_fixtures.h"
#include "tests/app/window/window_fixture.h"
#include "tests/support/data_sets.h"
#include "tests/support/temp_folder.h"

namespace app::window {
namespace {

using test_support::WindowProgram;

constexpr std::int32_t kMinute = 6000;
constexpr std::string_view kOddName = "it's \"x\" $(touch y).sdk";

// Records its arguments (their count first, one a line), then runs until the
// test lets it end.
constexpr std::string_view kStandIn =
    "dir=$(dirname \"$0\")\n"
    "printf '%s\\n' \"$#\" \"$@\" > \"$dir/args.tmp\"\n"
    "mv \"$dir/args.tmp\" \"$dir/args\"\n"
    "while [ ! -e \"$dir/release\" ]; do sleep 0.02; done\n";

class MainWindowActionsTest : public test_support::WindowTest {
  protected:
    MainWindowActionsTest() {
        runtime::set_desktop_listener([this](const std::string& url) {
            const std::size_t slash = url.rfind('/');
            opened_.push_back(url.substr(slash + 1));
            if (on_open_) on_open_();
            return true;
        });
        previous_hook_ = runtime::set_message_hook([this](const runtime::MessageRequest& request) {
            messages_.push_back(request.text);
            return runtime::message_button::kOk;
        });
        for (const char* name : {"timer.txt", "cell.txt", "done.txt"}) write_document(name);
        test_support::write_script(folder() / "standin", kStandIn);
    }
    ~MainWindowActionsTest() override {
        runtime::set_message_hook(previous_hook_);
        runtime::set_desktop_listener({});
    }

    std::filesystem::path folder() const { return user_.program_folder(); }
    void write_document(std::string_view name) const {
        std::filesystem::create_directories(folder() / "DOCS");
        test_support::write_file(folder() / "DOCS" / name, "document");
    }
    void configure(std::string_view text) const {
        test_support::write_file(folder() / app::kConfigurationFileName, text);
    }

    static void type(MainWindow& window, int cell, int digit) {
        window.board().FocusCell(cell, true);
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_0 + digit));
        ASSERT_TRUE(wait_idle(window));
    }

    // The unique puzzle in play mode, opened from a file: its actions load.
    void open_puzzle(MainWindow& window, WindowProgram& program) {
        ASSERT_EQ(window.board().ParseText(test_support::kUniquePuzzle, true), 1);
        ASSERT_TRUE(wait_idle(window));
        QTest::mouseClick(window.controls().button(control::kOk), Qt::LeftButton);  // Complete
        ASSERT_TRUE(wait_idle(window));
        ASSERT_FALSE(window.edit_mode());
        window.save_working_puzzle();
        const auto file = program.program().location.settings_folder / app::kWorkingPuzzleName;
        ASSERT_TRUE(window.load_puzzle(file.string()));
    }

    static void set_elapsed(MainWindow& window, std::int32_t centiseconds) {
        const_cast<board::VAL&>(window.board().val()).DWTIME = centiseconds;
    }

    // The window's tick at this solving time.
    static void tick_at(MainWindow& window, std::int32_t centiseconds) {
        set_elapsed(window, centiseconds);
        window.timer_tick();
    }

    static bool holds(const MainWindow& window, PlayActionKind kind, int number) {
        for (const PlayAction& action : window.play_actions().actions())
            if (action.kind == kind && action.number == number) return true;
        return false;
    }

    // Lets events run until the stand-in has written the file.
    std::optional<std::string> wait_for(const std::string& name) const {
        std::optional<std::string> text;
        const bool written = QTest::qWaitFor(
            [&] {
                text = test_support::read_file(folder() / name);
                return text && !text->empty();
            },
            5000);
        return written ? text : std::nullopt;
    }

    std::vector<std::string> opened_;
    std::function<void()> on_open_;
    std::vector<std::string> messages_;
    runtime::MessageHook previous_hook_;
};

// A timer's file at each tick of the solving time, as a table: the minutes
// ticked and how many files were open after each.
struct TimerCase {
    const char* name;
    std::string timer_section;
    std::vector<std::int32_t> ticks;  // hundredths of a second
    std::vector<std::size_t> opened_after;
};

class MainWindowTimerActions : public MainWindowActionsTest,
                               public testing::WithParamInterface<TimerCase> {};

TEST_P(MainWindowTimerActions, OpenTheirFilesAtTheirIntervals) {
    const TimerCase& c = GetParam();
    configure(
        "[Settings]\nDocumentPath=\n[Execute]\nTimers=1\nCells=1\n[Timer_1]\nOpen=timer.txt\n" +
        c.timer_section + "[Cell_1]\nCount=40\nOpen=cell.txt\n");
    WindowProgram program(user_);
    auto window = open_window(program);
    open_puzzle(*window, program);
    ASSERT_TRUE(holds(*window, PlayActionKind::Cell, 1));
    std::vector<std::size_t> counts;
    for (const std::int32_t elapsed : c.ticks) {
        tick_at(*window, elapsed);
        counts.push_back(opened_.size());
    }
    EXPECT_EQ(counts, c.opened_after);
    for (const std::string& name : opened_) EXPECT_EQ(name, "timer.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowTimerActions,
    testing::Values(
        // 2, 4 and 6 minutes, then no more.
        TimerCase{"ThreeTimesEveryTwoMinutes",
                  "Timer=2\nContinue=3\n",
                  {2 * kMinute, 2 * kMinute + 1, 3 * kMinute, 4 * kMinute + 1, 4 * kMinute + 50,
                   6 * kMinute + 1, 8 * kMinute + 1, 20 * kMinute},
                  {0, 1, 1, 2, 2, 3, 3, 3}},
        TimerCase{
            "ContinueZeroWithoutLimit",
            "Timer=1\nContinue=0\n",
            {kMinute + 1, 2 * kMinute + 1, 3 * kMinute + 1, 60 * kMinute + 1, 61 * kMinute + 1},
            {1, 2, 3, 4, 5}},
        // A negative interval never moves on: left out, and nothing hangs.
        TimerCase{"NegativeIntervalLeftOut", "Timer=-2\n", {kMinute, 60 * kMinute}, {0, 0}}),
    [](const testing::TestParamInfo<TimerCase>& shown) { return std::string(shown.param.name); });

TEST_F(MainWindowActionsTest, ATimerCancelsTheCellActionItLinksToWhenItFirstFires) {
    configure(
        "[Settings]\nDocumentPath=\n[Execute]\nTimers=1\nCells=1\n[Timer_1]\nTimer=2\n"
        "Continue=3\nOpen=timer.txt\nLink=cell_1\n[Cell_1]\nCount=40\nOpen=cell.txt\n");
    WindowProgram program(user_);
    auto window = open_window(program);
    open_puzzle(*window, program);
    tick_at(*window, 2 * kMinute);
    EXPECT_TRUE(holds(*window, PlayActionKind::Cell, 1));
    tick_at(*window, 2 * kMinute + 1);
    EXPECT_EQ(opened_, std::vector<std::string>{"timer.txt"});
    EXPECT_FALSE(holds(*window, PlayActionKind::Cell, 1));
    EXPECT_TRUE(holds(*window, PlayActionKind::Timer, 1));
}

TEST_F(MainWindowActionsTest, WithoutDocumentPathNoActionsEvenWithTimers) {
    configure(
        "[Execute]\nTimers=1\nCells=1\n[Timer_1]\nTimer=1\nOpen=timer.txt\n"
        "[Cell_1]\nCount=1\nOpen=cell.txt\n");
    WindowProgram program(user_);
    auto window = open_window(program);
    open_puzzle(*window, program);
    EXPECT_TRUE(window->play_actions().empty());
    tick_at(*window, 10 * kMinute);
    type(*window, 3, 4);
    EXPECT_TRUE(opened_.empty());
}

// The actions are loaded at the generation's start, while the board still
// holds the previous puzzle: they count from the generated puzzle's givens.
TEST_F(MainWindowActionsTest, ACellActionCountsFromTheGivensOfTheGeneratedPuzzle) {
    configure(
        "[Settings]\nDocumentPath=\n[Execute]\nCells=1\n[Cell_1]\nCount=10\n"
        "Open=cell.txt\n");
    WindowProgram program(user_);
    auto window = open_window(program);
    new_puzzle_from_menu(*window, 1);
    ASSERT_TRUE(wait_idle(*window));
    const int given = givens(*window);
    ASSERT_GT(given, 0);
    std::vector<int> fired_at;
    on_open_ = [&] { fired_at.push_back(window->board().RecountValues()); };
    for (int k = 1; k <= 81 && window->board().RecountValues() < given + 15; ++k)
        if (window->board().val().V[k] == 0) type(*window, k, window->board().puzzle().ORG[k]);
    EXPECT_EQ(fired_at, std::vector<int>{given + 10});
}

// Leaving edit mode through its menu item, restoring the original and saving
// within the first 15 seconds start the puzzle afresh: its actions load.
// Solve empties the list in between.
TEST_F(MainWindowActionsTest, TheActionsLoadAtEachFreshStartOfThePuzzle) {
    constexpr int kRestoreItem = 9;
    constexpr int kEditItem = 13;
    configure(
        "[Settings]\nDocumentPath=\n[Execute]\nTimers=1\n[Timer_1]\nTimer=1\n"
        "Open=timer.txt\n");
    runtime::set_file_chooser([this](const runtime::FileRequest&) {
        return std::optional<runtime::FileChoice>({(folder() / "saved.sdk").string(), 1});
    });
    WindowProgram program(user_);
    auto window = open_window(program);
    ASSERT_EQ(window->board().ParseText(test_support::kUniquePuzzle, true), 1);
    ASSERT_TRUE(wait_idle(*window));
    const auto press = [&](int number) {
        window->press(number);
        ASSERT_TRUE(wait_idle(*window));
    };
    const auto choose = [&](int item) {
        answer_menu(item);
        window->press(control::kNew);
        window->timer_tick();
    };
    const auto save_at = [&](std::int32_t elapsed) {
        set_elapsed(*window, elapsed);
        answer_menu(1);
        window->press(control::kSave);
        window->timer_tick();
    };
    press(control::kOk);  // Complete: play mode, no actions
    EXPECT_TRUE(window->play_actions().empty());
    choose(kEditItem);
    ASSERT_TRUE(window->edit_mode());
    EXPECT_TRUE(window->play_actions().empty());
    choose(kEditItem);
    ASSERT_FALSE(window->edit_mode());
    EXPECT_FALSE(window->play_actions().empty());

    press(control::kOk);  // Solve
    EXPECT_TRUE(window->play_actions().empty());
    choose(kRestoreItem);
    EXPECT_FALSE(window->play_actions().empty());

    press(control::kOk);
    save_at(1501);
    EXPECT_TRUE(window->play_actions().empty());
    save_at(1500);
    ASSERT_TRUE(std::filesystem::exists(folder() / "saved.sdk"));
    EXPECT_FALSE(window->play_actions().empty());
    runtime::set_file_chooser({});
}

// The completion action replaces the completed message, but only for a grid
// the silent check finds valid.
TEST_F(MainWindowActionsTest, TheCompletionActionFiresOnlyForAValidGrid) {
    configure("[Settings]\nDocumentPath=\n[Completed]\nOpen=done.txt\n");
    WindowProgram program(user_);
    auto window = open_window(program);
    open_puzzle(*window, program);
    const engine::CellGrid solution = test_support::parse_grid(test_support::kUniqueSolution);
    const int wrong_cell = 3;  // solution 4
    const int errors = error_beeps_;
    for (int k = 1; k <= 81; ++k)
        if (window->board().val().V[k] == 0)
            type(*window, k, k == wrong_cell ? 9 : solution[k - 1]);
    EXPECT_EQ(error_beeps_ - errors, 1);
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(window->play_actions().completion());

    type(*window, wrong_cell, 4);
    EXPECT_EQ(opened_, std::vector<std::string>{"done.txt"});
    EXPECT_TRUE(messages_.empty());  // no completed message
    EXPECT_TRUE(window->play_actions().empty());
}

// WaitOnRun 1 with a program: hidden, clock paused, no other action, then
// back; the odd file name is one argument and runs nothing.
TEST_F(MainWindowActionsTest, AWaitedProgramHidesTheWindowAndStopsTheClockUntilItEnds) {
    write_document(kOddName);
    configure(
        "[Settings]\nDocumentPath=\n[Execute]\nTimers=1\nCells=1\nOpenWith=standin\n"
        "[Timer_1]\nTimer=1\nOpen=timer.txt\nOpenWith=\n"
        "[Cell_1]\nCount=1\nWaitOnRun=1\nOpen=" +
        std::string(kOddName) + "\n");
    WindowProgram program(user_);
    auto window = open_window(program);
    open_puzzle(*window, program);
    type(*window, 3, 4);
    const std::optional<std::string> arguments = wait_for("args");
    ASSERT_TRUE(arguments);
    EXPECT_EQ(*arguments, "1\n" + (folder() / "DOCS" / kOddName).string() + "\n");
    EXPECT_TRUE(window->program_wait().waiting());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->board().clock_running());
    const std::int32_t stood = window->board().val().DWTIME.get();
    QTest::qWait(300);
    window->timer_tick();
    EXPECT_EQ(window->board().val().DWTIME.get(), stood);
    tick_at(*window, kMinute + 1);  // due, but waits for the program
    EXPECT_TRUE(opened_.empty());

    test_support::write_file(folder() / "release", "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 5000));
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->board().clock_running());
    window->timer_tick();
    EXPECT_EQ(opened_, std::vector<std::string>{"timer.txt"});
    for (const auto& place : {folder(), folder() / "DOCS", std::filesystem::current_path()})
        EXPECT_FALSE(std::filesystem::exists(place / "y")) << place;
}

// WaitOnRun 2 minimises; the window comes back from it only after a run of
// four seconds or more (measured on the test's clock).
TEST_F(MainWindowActionsTest, MinimisedForAProgramAndRestoredOnlyAfterFourSeconds) {
    configure(
        "[Settings]\nDocumentPath=\n[Execute]\nCells=1\n[Cell_1]\nCount=1\n"
        "WaitOnRun=2\nOpenWith=standin\nOpen=cell.txt\n");
    const struct {
        std::chrono::milliseconds run;
        bool minimised;
    } runs[] = {{std::chrono::milliseconds(3990), true}, {std::chrono::milliseconds(4000), false}};
    for (const auto& run : runs) {
        std::filesystem::remove(folder() / "release");
        std::filesystem::remove(folder() / "args");
        WindowProgram program(user_);
        auto window = open_window(program);
        open_puzzle(*window, program);
        auto now = std::chrono::steady_clock::now();
        window->program_wait().set_clock([&now] { return now; });
        type(*window, 3, 4);
        ASSERT_TRUE(wait_for("args"));
        EXPECT_TRUE(window->isMinimized());
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(window->board().clock_running());
        now += run.run;
        test_support::write_file(folder() / "release", "");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->program_wait().waiting(); }, 5000));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->isMinimized(), run.minimised) << run.run.count();
        EXPECT_TRUE(window->board().clock_running());
    }
}

}  // namespace
}  // namespace app::window
