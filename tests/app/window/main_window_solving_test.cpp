// Solve, Complete, Check, Info, the completion check and the hint messages,
// as a person uses them: clicks and keys on the window, messages recorded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/window/main_window.h"
#include "app/window/worker_messages.h"
#include "board/text_fields.h"
#include "dialogs/puzzle_information_window.h"
#include "runtime/message_hook.h"
#include "runtime/window_messages.h"
#include "tests/app/solver_fixtures.h"
#include "tests/app/window/window_fixture.h"
#include "tests/support/data_sets.h"

namespace app::window {
namespace {

using dialogs::LangKey;
using test_support::WindowProgram;

// From serg-benchmark: 101 solutions or more.
constexpr std::string_view kSergHundredAndOne =
    "8.........95.......76.........426798...571243...893165......916....3.487....1.532";
// Easter Monster: no technique of the hint service finds a step.
constexpr std::string_view kBeyondEveryTechnique =
    "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1";
// The slowest Info of the data sets (forum-hardest-1106, line 366): about
// 0.1 s of rating, the longest a person waits for one of these jobs.
constexpr std::string_view kSlowestInfo =
    "1...5......7..9.3...9..754...4..3.7..6........9.8........79..2......24.3..2......";
// Cell 9 has no candidate left: its row holds 1-8, its column the 9.
constexpr std::string_view kCellWithoutCandidates =
    "12345678.........9...............................................................";
// One hidden single, then an X-Wing on 7.
constexpr std::string_view kXWingAfterASingle =
    "9..7..3...5..2..1...7.....93..6..7...6..5..3...2..8..61..4..6...4..6..8...6..3..4";

// Every message box is routed through a hook that records it and answers Ok, so no dialog blocks.
// Information windows, which are modal, are caught by a polling timer instead.
class MainWindowSolvingTest : public test_support::WindowTest {
  protected:
    MainWindowSolvingTest() {
        // The hook returned by set_message_hook is kept and put back in the destructor.
        previous_hook_ = runtime::set_message_hook([this](const runtime::MessageRequest& request) {
            messages_.push_back(request);
            return runtime::message_button::kOk;
        });
    }
    ~MainWindowSolvingTest() override { runtime::set_message_hook(previous_hook_); }

    // Information windows are answered by `on_information_` (by default: their
    // caption and text recorded, then closed) while the test lets events run.
    void SetUp() override {
        // The information window runs its own modal loop, so a 5 ms timer is what reaches it while
        // events run. It acts only on a visible PuzzleInformationWindow that is the active modal
        // widget.
        information_watch_.setInterval(5);
        QObject::connect(&information_watch_, &QTimer::timeout, [this] {
            auto* window =
                dynamic_cast<dialogs::PuzzleInformationWindow*>(QApplication::activeModalWidget());
            if (window != nullptr && window->isVisible()) on_information_(*window);
        });
        information_watch_.start();
    }

    // Records caption and plain text, then closes the window through its own button, which ends
    // the modal loop.
    void record_and_close(dialogs::PuzzleInformationWindow& window) {
        informations_.push_back(
            {window.windowTitle().toStdString(), window.text()->toPlainText().toStdString()});
        window.close_button()->click();
    }

    // The puzzle typed in (pasted) in edit mode.
    static void enter(MainWindow& window, std::string_view puzzle) {
        // ParseText is expected to read one puzzle; wait_idle lets the window finish reacting to
        // the new grid.
        ASSERT_EQ(window.board().ParseText(puzzle, true), 1);
        ASSERT_TRUE(wait_idle(window));
    }

    static void click(MainWindow& window, int number) {
        QTest::mouseClick(window.controls().button(number), Qt::LeftButton);
    }

    // Types `digit` into `cell` (0 empties it).
    static void type(MainWindow& window, int cell, int digit) {
        // The key goes to whatever widget has the focus after FocusCell, as a person's key would.
        window.board().FocusCell(cell, true);
        QTest::keyClick(QApplication::focusWidget(),
                        digit == 0 ? Qt::Key_Delete : static_cast<Qt::Key>(Qt::Key_0 + digit));
        ASSERT_TRUE(wait_idle(window));
    }

    // Completes the unique puzzle: play mode with its 30 givens.
    void play_unique_puzzle(MainWindow& window) {
        enter(window, test_support::kUniquePuzzle);
        click(window, control::kOk);
        ASSERT_TRUE(wait_idle(window));
        ASSERT_FALSE(window.edit_mode());
    }

    // Returns the expected text in the current language; `argument` fills the number in texts such
    // as the solution count or the solving time.
    std::string text(WindowProgram& program, LangKey key, std::int64_t argument = 0) {
        return program.language().GetLangText(key, {}, argument);
    }

    int count_messages(const std::string& text) const {
        int n = 0;
        for (const runtime::MessageRequest& request : messages_) n += request.text == text;
        return n;
    }

    static std::string info_line(MainWindow& window) {
        return window.controls().string_info()->text().toStdString();
    }

    static void show_candidates(MainWindow& window, bool shown) {
        if ((window.board().puzzle().SHOWTIP != 0) != shown)
            QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
        ASSERT_EQ(window.board().puzzle().SHOWTIP != 0, shown);
    }

    std::vector<runtime::MessageRequest> messages_;
    runtime::MessageHook previous_hook_;
    // Caption and text of one information window, as record_and_close saw it.
    struct SeenInformation {
        std::string caption, text;
    };
    std::vector<SeenInformation> informations_;
    // Can be replaced per test; by default each information window is recorded and closed.
    std::function<void(dialogs::PuzzleInformationWindow&)> on_information_ =
        [this](dialogs::PuzzleInformationWindow& window) { record_and_close(window); };
    QTimer information_watch_;
};

// Ctrl+T is Check: each puzzle yields one message whose text names the solution count, or says
// there are too many or none. Only the unique puzzle gets the Information icon and the default
// beep; every other case warns with the error beep.
TEST_F(MainWindowSolvingTest, CheckCountsTheSolutionsOfEachPuzzle) {
    struct Case {
        std::string_view puzzle;
        LangKey key;
        std::int64_t count;
        runtime::MessageIcon icon;
        bool error_beep;
    };
    using enum runtime::MessageIcon;
    const Case cases[] = {
        {test_support::kUniquePuzzle, LangKey::Results, 1, Information, false},
        {test_support::kTwoSolutions, LangKey::Results, 2, Warning, true},
        {test_support::kManySolutions, LangKey::ToManySolutions, 0, Warning, true},
        {kSergHundredAndOne, LangKey::ToManySolutions, 0, Warning, true},
        {test_support::kNoSolution, LangKey::NoSolving, 0, Warning, true},
        {test_support::kFourteenGivens, LangKey::ToManySolutions, 0, Warning, true},
    };
    WindowProgram program(user_);
    auto window = open_window(program);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.puzzle));
        enter(*window, c.puzzle);
        messages_.clear();
        // Beep counts are read as differences, since earlier cases add to them.
        const int errors = error_beeps_;
        const int defaults = default_beeps_;
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        EXPECT_TRUE(window->busy());
        EXPECT_EQ(window->controls().button(control::kOk)->text(), "Complete");  // no Cancel
        ASSERT_TRUE(wait_idle(*window));
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].text, text(program, c.key, c.count));
        EXPECT_EQ(messages_[0].icon, c.icon);
        EXPECT_EQ(error_beeps_ - errors, c.error_beep ? 1 : 0);
        EXPECT_EQ(default_beeps_ - defaults, c.error_beep ? 0 : 1);
    }
}

// With 14 givens, Ok, Check and Info each answer with the too-many-solutions text and leave edit
// mode on.
TEST_F(MainWindowSolvingTest, FourteenFilledCellsAreTooFewForEveryCommand) {
    WindowProgram program(user_);
    auto window = open_window(program);
    enter(*window, test_support::kFourteenGivens);
    for (const int number : {control::kOk, control::kTest, control::kInfo}) {
        messages_.clear();
        click(*window, number);
        ASSERT_TRUE(wait_idle(*window));
        ASSERT_EQ(messages_.size(), 1u) << number;
        EXPECT_EQ(messages_[0].text, text(program, LangKey::ToManySolutions)) << number;
        EXPECT_TRUE(window->edit_mode());
    }
}

// Ok in edit mode completes an untitled unique puzzle: it is rated and named, here Very Easy at
// level 1, and the button becomes Solve. Solve then shows Cancel while running, fills the solution
// and reports Success with its time in ms.
TEST_F(MainWindowSolvingTest, CompleteRatesAndNamesAnUntitledPuzzleThenSolveFillsIt) {
    WindowProgram program(user_);
    auto window = open_window(program);
    play_unique_puzzle(*window);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(board::field_text(window->board().val().CAPTION), "Very Easy");
    EXPECT_EQ(window->board().GetLevel(), 1);
    EXPECT_EQ(givens(*window), 30);
    EXPECT_EQ(window->controls().button(control::kOk)->text(), "Solve");

    const int defaults = default_beeps_;
    click(*window, control::kOk);
    EXPECT_EQ(window->controls().button(control::kOk)->text(), "Cancel");
    ASSERT_TRUE(wait_idle(*window));
    const engine::CellGrid solution = test_support::parse_grid(test_support::kUniqueSolution);
    // V numbers its cells 1 to 81, while the parsed solution is indexed from 0.
    for (int k = 1; k <= 81; ++k) ASSERT_EQ(window->board().val().V[k], solution[k - 1]) << k;
    ASSERT_EQ(messages_.size(), 1u);  // no congratulation for the solver's work
    EXPECT_EQ(messages_[0].text.rfind("Success!", 0), 0u) << messages_[0].text;
    EXPECT_NE(messages_[0].text.find(" ms"), std::string::npos);
    EXPECT_EQ(messages_[0].icon, runtime::MessageIcon::Information);
    EXPECT_EQ(default_beeps_ - defaults, 1);
    EXPECT_EQ(window->controls().button(control::kOk)->text(), "Solve");
}

TEST_F(MainWindowSolvingTest, CompleteKeepsATitleAndRefusesTwoSolutions) {
    WindowProgram program(user_);
    auto window = open_window(program);
    enter(*window, test_support::kUniquePuzzle);
    // A title as a puzzle file brings it.
    board::set_field_text(const_cast<board::VAL&>(window->board().val()).CAPTION, "Mine");
    click(*window, control::kOk);
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_FALSE(window->edit_mode());
    EXPECT_EQ(board::field_text(window->board().val().CAPTION), "Mine");

    // A puzzle with two solutions stays in edit mode, and no cell is left marked as a given.
    enter(*window, test_support::kTwoSolutions);
    click(*window, control::kOk);
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_TRUE(window->edit_mode());
    EXPECT_EQ(givens(*window), 0);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, text(program, LangKey::Results, 2));
    for (int k = 1; k <= 81; ++k) EXPECT_EQ(window->board().puzzle().ORG[k], 0) << k;
}

// The completed message appears once, when the last cell is filled. Solve on the full board adds
// none, and emptying and refilling a cell shows it again.
TEST_F(MainWindowSolvingTest, CompletedShowsOnceAndAgainOnlyWhenACellChanges) {
    WindowProgram program(user_);
    auto window = open_window(program);
    play_unique_puzzle(*window);
    const engine::CellGrid solution = test_support::parse_grid(test_support::kUniqueSolution);
    // The last cell filled, reused below to change a cell of the completed grid.
    int last = 0;
    for (int k = 1; k <= 81; ++k) {
        if (window->board().val().V[k] != 0) continue;
        type(*window, k, solution[k - 1]);
        last = k;
    }
    // Built at each call, since the message carries the DWTIME value of that moment.
    const auto completed = [&] {
        return text(program, LangKey::Completed, window->board().val().DWTIME.get());
    };
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, completed());
    EXPECT_EQ(messages_[0].icon, runtime::MessageIcon::Information);

    // Solve on the full board runs the check, which has already reported.
    click(*window, control::kOk);
    ASSERT_TRUE(wait_idle(*window));
    click(*window, control::kOk);
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_EQ(messages_.size(), 1u);

    type(*window, last, 0);
    type(*window, last, solution[last - 1]);
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_EQ(messages_[1].text, completed());
}

// Cell 3 gets 9 instead of 4. The full but wrong grid gets one error beep and no message;
// correcting the cell gets no beep and the completed message.
TEST_F(MainWindowSolvingTest, AWrongDigitGetsTheErrorBeepAndItsCorrectionTheCompletedMessage) {
    WindowProgram program(user_);
    auto window = open_window(program);
    play_unique_puzzle(*window);
    const engine::CellGrid solution = test_support::parse_grid(test_support::kUniqueSolution);
    const int wrong_cell = 3;  // solution 4
    int errors = error_beeps_;
    for (int k = 1; k <= 81; ++k)
        if (window->board().val().V[k] == 0)
            type(*window, k, k == wrong_cell ? 9 : solution[k - 1]);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(error_beeps_ - errors, 1);  // the silent check of the full, wrong grid
    errors = error_beeps_;
    type(*window, wrong_cell, 4);
    EXPECT_EQ(error_beeps_, errors);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text,
              text(program, LangKey::Completed, window->board().val().DWTIME.get()));
}

// With no filled cell, Ok, Check and Info each warn that the table is empty without starting a
// job.
TEST_F(MainWindowSolvingTest, SolveAndInfoOnAnEmptyBoardSayTheTableIsEmpty) {
    WindowProgram program(user_);
    auto window = open_window(program);
    for (const int number : {control::kOk, control::kTest, control::kInfo}) {
        messages_.clear();
        click(*window, number);
        EXPECT_FALSE(window->busy());
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].text, text(program, LangKey::TableEmpty));
        EXPECT_EQ(messages_[0].icon, runtime::MessageIcon::Warning);
    }
}

// F3 is Info: the statistics go into an information window captioned Info, not into a message box.
TEST_F(MainWindowSolvingTest, InfoHandsTheStatisticsToThePuzzleInformation) {
    WindowProgram program(user_);
    auto window = open_window(program);
    enter(*window, test_support::kUniquePuzzle);
    QTest::keyClick(window.get(), Qt::Key_F3);
    ASSERT_TRUE(wait_idle(*window));
    ASSERT_EQ(informations_.size(), 1u);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(informations_[0].caption, "Info");
    EXPECT_NE(informations_[0].text.find("Found solutions: 1\t'Very Easy'"), std::string::npos)
        << informations_[0].text;
    EXPECT_NE(informations_[0].text.find("Fields\t30 (81)"), std::string::npos);

    // A right click on Check is the same.
    QTest::mouseClick(window->controls().button(control::kTest), Qt::RightButton);
    ASSERT_TRUE(wait_idle(*window));
    ASSERT_EQ(informations_.size(), 2u);
    EXPECT_EQ(informations_[1].text, informations_[0].text);
}

// On its first sighting of the information window, the handler asks the main window to close. That
// close must end the information window instead, so the handler never sees it again, nothing is
// recorded and the main window stays visible.
TEST_F(MainWindowSolvingTest, AskingTheMainWindowToCloseClosesTheInformationWindowInstead) {
    WindowProgram program(user_);
    auto window = open_window(program);
    enter(*window, test_support::kUniquePuzzle);
    int seen = 0;
    on_information_ = [&](dialogs::PuzzleInformationWindow& information) {
        if (++seen == 1)
            window->close();  // the close box of the main window
        else
            record_and_close(information);
    };
    QTest::keyClick(window.get(), Qt::Key_F3);
    ASSERT_TRUE(wait_idle(*window));
    // Gives the 5 ms watch several turns to find a window that should no longer be there.
    QTest::qWait(50);
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(informations_.empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// While Solve runs, Hint and Check get the error beep and Ctrl+H is swallowed. The candidates box
// still toggles, Close only asks the worker to stop, and Ok, acting as Cancel, requests the
// cancel. The cancelled solve leaves the board and messages untouched.
TEST_F(MainWindowSolvingTest, WhileASolveRunsOnlyCancelCandidatesAndCloseAnswer) {
    WindowProgram program(user_);
    auto window = open_window(program);
    play_unique_puzzle(*window);
    // Copy of the values before the solve, compared after the cancel.
    const board::VAL before = window->board().val();
    // The worker's end is handled only when the test lets events run.
    click(*window, control::kOk);
    ASSERT_TRUE(window->busy());
    const int errors = error_beeps_;
    const bool shown = window->board().puzzle().SHOWTIP != 0;
    click(*window, control::kHint);
    click(*window, control::kTest);
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);  // swallowed
    EXPECT_EQ(error_beeps_ - errors, 2);
    QTest::mouseClick(window->controls().check_box(control::kShowTip), Qt::LeftButton);
    EXPECT_NE(window->board().puzzle().SHOWTIP != 0, shown);
    // The box click adds a third error beep even though it toggles the candidates.
    EXPECT_EQ(error_beeps_ - errors, 3);
    click(*window, control::kClose);  // only asks the worker to stop
    EXPECT_EQ(window->worker_state().value(), WorkerState::kIdle);
    EXPECT_TRUE(window->isVisible());
    click(*window, control::kOk);  // Cancel
    EXPECT_EQ(window->worker_state().value(), WorkerState::kCancelRequest);
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_TRUE(messages_.empty());  // a cancelled solve shows nothing
    EXPECT_EQ(window->board().val().V, before.V);
    EXPECT_EQ(window->controls().button(control::kOk)->text(), "Solve");
}

// Holds the worker's end back until the board has painted while the window
// is busy, then lets it through: the job may end at any moment, and the
// question is only whether the window answers meanwhile.
class PaintsBeforeTheEnd : public QObject {
  public:
    // Filters both the main window, which receives the worker's messages, and the board widget,
    // whose paints are counted.
    PaintsBeforeTheEnd(MainWindow& window) : window_(window) {
        window.installEventFilter(this);
        window.board_widget().installEventFilter(this);
    }
    int paints_while_busy = 0;

  protected:
    // Counts board paints while the window is busy. The worker-finished message is swallowed and
    // posted anew until at least one such paint has come, so the job's end cannot overtake the
    // repaint; every other event passes.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (target == &window_.board_widget() && event->type() == QEvent::Paint && window_.busy())
            ++paints_while_busy;
        const runtime::WindowMessage* message = runtime::WindowMessageEvent::message_of(event);
        if (target != &window_ || message == nullptr || message->message != kMsgWorkerFinished ||
            paints_while_busy > 0)
            return false;
        // The posted copy goes to the back of the queue, behind the pending paint.
        runtime::post_message(&window_, *message);  // again, until a paint came
        return true;
    }

  private:
    MainWindow& window_;
};

// The slowest rating of the data sets runs on a worker. The window is still busy right after F3,
// and the requested update paints before the result arrives.
TEST_F(MainWindowSolvingTest, TheBoardRepaintsWhileTheLongestJobOfTheDataSetsRuns) {
    WindowProgram program(user_);
    auto window = open_window(program);
    enter(*window, kSlowestInfo);
    PaintsBeforeTheEnd recorder(*window);
    QTest::keyClick(window.get(), Qt::Key_F3);
    ASSERT_TRUE(window->busy());  // a job run on the main thread would have ended here
    // Requests the paint that the recorder waits for.
    window->board_widget().update();
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_GT(recorder.paints_while_busy, 0);
    ASSERT_EQ(informations_.size(), 1u);
    EXPECT_NE(informations_[0].text.find("Found solutions: 1"), std::string::npos)
        << informations_[0].text;
}

// A cell with no candidate makes the hint report the grid insoluble in red with one error beep.
// The values stay unchanged and the help context stays empty.
TEST_F(MainWindowSolvingTest, AHintOnAnInsolubleGridIsRedAndChangesNothing) {
    WindowProgram program(user_);
    auto window = open_window(program);
    enter(*window, kCellWithoutCandidates);
    const board::VAL before = window->board().val();
    const int errors = error_beeps_;
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(info_line(*window), "Error: This puzzle is insoluble.");
    EXPECT_EQ(window->controls().string_info()->palette().color(QPalette::Window),
              QColor(255, 0, 0));
    EXPECT_EQ(error_beeps_ - errors, 1);
    EXPECT_EQ(window->board().val().V, before.V);
    EXPECT_EQ(window->information_line().help_context(), "");
}

// When no technique finds a step and the candidates are hidden, the hint asks for them. With the
// candidates shown, it says there is no hint, on yellow, with a default beep. Each answer sets its
// own help context.
TEST_F(MainWindowSolvingTest, NoHintBeyondEveryTechniqueAsksForTheCandidatesWhenHidden) {
    WindowProgram program(user_);
    auto window = open_window(program);
    enter(*window, kBeyondEveryTechnique);
    show_candidates(*window, false);
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(window->information_line().text(), text(program, LangKey::no_hint_candidates));
    EXPECT_EQ(window->information_line().help_context(), "no_candidates");
    show_candidates(*window, true);
    const int defaults = default_beeps_;
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(window->information_line().text(), text(program, LangKey::no_hint));
    EXPECT_EQ(window->information_line().help_context(), "no_hint");
    EXPECT_EQ(window->controls().string_info()->palette().color(QPalette::Window),
              QColor(255, 255, 0));
    EXPECT_EQ(default_beeps_ - defaults, 1);
}

// Ctrl+G applies the next step, the hidden single that puts 7 into cell 18. The hint that follows
// names the X-Wing, and F1 then opens the help page for that technique.
TEST_F(MainWindowSolvingTest, AfterAnXWingHintTheHelpButtonOpensItsPage) {
    WindowProgram program(user_);
    auto window = open_window(program);
    enter(*window, kXWingAfterASingle);
    show_candidates(*window, true);
    QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);  // the hidden single
    EXPECT_EQ(window->board().val().V[18], 7);
    EXPECT_EQ(window->information_line().text(), " 'Hidden Single'");
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(window->information_line().text(), " Exclude based on:  'X-Wing'");
    QTest::keyClick(window.get(), Qt::Key_F1);
    // pages().opened records each page the program asked to open.
    ASSERT_FALSE(program.pages().opened.empty());
    EXPECT_NE(program.pages().opened.back().find("x_wing"), std::string::npos)
        << program.pages().opened.back();
}

// Item 2 of the Solve Next menu fills naked singles. With no single, it gives the no-hint text and
// an error beep. A grid with two 1s in its first row reports no solution in red and keeps both
// values. The unique puzzle is filled to all 81 cells.
TEST_F(MainWindowSolvingTest, FillNakedSinglesFromTheSolveNextMenu) {
    WindowProgram program(user_);
    auto window = open_window(program);
    const auto fill_singles = [&] {
        // The menu answer is set before the right click that opens the menu.
        answer_menu(2);
        QTest::mouseClick(window->controls().button(control::kSolveNext), Qt::RightButton);
        window->timer_tick();  // the deferred menu
    };
    enter(*window, kBeyondEveryTechnique);
    int errors = error_beeps_;
    fill_singles();
    EXPECT_EQ(window->information_line().text(), " 'Naked Single' ...   No hint available.");
    EXPECT_EQ(error_beeps_ - errors, 1);

    // Two 1s in cells 1 and 2 followed by 79 empty cells make 81 characters, a row holding the
    // same digit twice.
    enter(*window, "11" + std::string(79, '.'));
    errors = error_beeps_;
    fill_singles();
    EXPECT_EQ(window->information_line().text(), text(program, LangKey::no_solution));
    EXPECT_EQ(window->controls().string_info()->palette().color(QPalette::Window),
              QColor(255, 0, 0));
    EXPECT_EQ(error_beeps_ - errors, 1);
    // Both 1s stay: the failed fill changed nothing.
    EXPECT_EQ(window->board().count_values(), 2);

    play_unique_puzzle(*window);
    const int defaults = default_beeps_;
    fill_singles();
    EXPECT_EQ(window->board().count_values(), 81);
    // The text starts with a space, followed by the steps taken, among them Naked Single.
    EXPECT_EQ(window->information_line().text().rfind(" ", 0), 0u);
    EXPECT_NE(window->information_line().text().find("  'Naked Single' ..."), std::string::npos);
    EXPECT_GE(default_beeps_ - defaults, 1);
}

}  // namespace
}  // namespace app::window
