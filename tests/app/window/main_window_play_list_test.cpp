// The play list as a kiosk user meets it: puzzles handed out one after
// another, the help buttons hidden or disabled while the list runs, and
// every control back once it has ended.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "app/program_names.h"
#include "app/window/main_window.h"
#include "board/puzzle_file.h"
#include "board/text_fields.h"
#include "board/view/board_widget.h"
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

// The puzzles of the list: the unique solution with one cell left to fill.
struct ListPuzzle {
    // caption is written into the puzzle's CAPTION field and later identifies which file is on the
    // board. missing is the 1-based cell left empty, and each puzzle uses a different one (1 to
    // 4).
    const char* caption;
    int missing;
};
constexpr ListPuzzle kFirst{"first", 1};
constexpr ListPuzzle kSecond{"second", 2};
constexpr ListPuzzle kThird{"third", 3};
// Where the user left the second puzzle at the last run.
constexpr ListPuzzle kWorking{"working", 4};

// Every cell keeps its solution digit in ORG. Every cell except `missing` also gets the digit as a
// value and the given flag. The grid is 0-based and board cells run 1..kCells, hence k - 1; for
// kSecond, only cell 2 stays empty.
std::string puzzle_bytes(const ListPuzzle& puzzle) {
    const engine::CellGrid solution = test_support::parse_grid(test_support::kUniqueSolution);
    board::VAL val{};
    board::PUZZLE blocks{};
    for (int k = 1; k <= board::kCells; ++k) {
        const auto digit = solution[static_cast<std::size_t>(k - 1)];
        blocks.ORG[k] = digit;
        if (k == puzzle.missing) continue;
        val.V[k] = digit;
        blocks.FLAGS[k] = board::kGiven;
    }
    board::set_field_text(val.CAPTION, puzzle.caption);
    return board::WritePuzzleFile(val, blocks, board::STRIKEOUTS{});
}

// Restrictions every window test of the list shares.
constexpr std::string_view kButtons =
    "[Buttons]\nShowCandidates=d\nHintButtons=h\nSolveNext=hide\nItemSuggest=1\nBtnNew=D\n"
    "BtnSave=2\nBtnOpen=disable\nMouseWheel=0\n";

// The constructor writes the three list puzzles and a cut one into the program folder. It routes
// messages, menus and file dialogs to recorders that answer OK, no choice and no file. A 5 ms
// timer counts and closes any modal window, so a test that wrongly opens one keeps running.
class MainWindowPlayListTest : public test_support::WindowTest {
  protected:
    MainWindowPlayListTest() {
        for (const ListPuzzle& puzzle : {kFirst, kSecond, kThird})
            test_support::write_file(in_program(std::string(puzzle.caption) + ".sdk"),
                                     puzzle_bytes(puzzle));
        // A cut native file cannot be read.
        test_support::write_file(in_program("broken.sdk"), puzzle_bytes(kFirst).substr(0, 150));
        // The earlier message hook is kept so that the destructor can put it back.
        previous_hook_ = runtime::set_message_hook([this](const runtime::MessageRequest& request) {
            messages_.push_back(request.text);
            return runtime::message_button::kOk;
        });
        runtime::set_menu_chooser([this](const runtime::MenuTree& tree) {
            menus_.push_back(tree);
            return runtime::MenuChoice{};
        });
        runtime::set_file_chooser([this](const runtime::FileRequest&) {
            ++file_dialogs_;
            return std::optional<runtime::FileChoice>();
        });
        // A window that should not have opened is counted and closed.
        modal_watch_.setInterval(5);
        QObject::connect(&modal_watch_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++modal_windows_;
                modal->close();
            }
        });
        modal_watch_.start();
    }
    // The file chooser and the message hook are restored here, so the next test meets neither
    // recorder.
    ~MainWindowPlayListTest() override {
        runtime::set_file_chooser({});
        runtime::set_message_hook(previous_hook_);
    }

    // This gives full paths, which is the form the list's Current key is expected to hold.
    std::string in_program(const std::string& name) const {
        return (user_.program_folder() / name).string();
    }
    // The program's configuration file holds the PlayList, Buttons and other sections the tests
    // write.
    std::filesystem::path list_file() const {
        return user_.program_folder() / app::kConfigurationFileName;
    }
    void write_list(const std::string& text) const { test_support::write_file(list_file(), text); }
    std::string current_key() const {
        // "(missing)" tells an absent Current key apart from one written empty.
        return utility::Profile(list_file()).read_text("PlayList", "Current", "(missing)");
    }
    static void write_working_puzzle(WindowProgram& program) {
        // The working puzzle in the settings folder is what the window resumes. It carries the
        // caption "working" and leaves cell 4 empty.
        test_support::write_file(program.program().location.settings_folder / kWorkingPuzzleName,
                                 puzzle_bytes(kWorking));
    }

    static std::string caption(MainWindow& window) {
        return std::string(board::field_text(window.board().val().CAPTION));
    }

    // Fills the one empty cell with its digit; the completed message follows.
    static void complete(MainWindow& window, const ListPuzzle& puzzle) {
        // The assertion guards against filling a cell that is already set. The key is Key_0 plus
        // the solution digit, read from the 0-based grid at missing - 1.
        const engine::CellGrid solution = test_support::parse_grid(test_support::kUniqueSolution);
        ASSERT_EQ(window.board().val().V[puzzle.missing], 0);
        window.board().FocusCell(puzzle.missing, true);
        QTest::keyClick(QApplication::focusWidget(),
                        static_cast<Qt::Key>(Qt::Key_0 + solution[puzzle.missing - 1]));
        ASSERT_TRUE(wait_idle(window));
    }

    static bool shown(MainWindow& window, int number) {
        return window.controls().widget(number)->isVisible();
    }
    static bool enabled(MainWindow& window, int number) {
        return window.controls().widget(number)->isEnabled();
    }

    // A wheel turn towards the user over `cell`.
    static void wheel(MainWindow& window, int cell) {
        // A delta of -120 is one notch towards the user. The cell's centre is taken into the
        // widget's coordinates, and the event also gets its global position.
        board_view::BoardWidget& widget = window.board_widget();
        const QPointF at = widget.mapFromGlobal(widget.cell_rect(cell).center());
        QWheelEvent turn(at, widget.mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &turn);
    }

    // messages_, menus_ and file_dialogs_ record what the hooks saw. modal_windows_ counts windows
    // the watch timer had to close.
    std::vector<std::string> messages_;
    std::vector<runtime::MenuTree> menus_;
    int file_dialogs_ = 0;
    int modal_windows_ = 0;
    runtime::MessageHook previous_hook_;
    QTimer modal_watch_;
};

TEST_F(MainWindowPlayListTest, TheWindowStartsWhereTheListStands) {
    struct Case {
        const char* name;
        std::string list;
        ListPuzzle on_board;
        std::string current_after;  // "(missing)": never written
        bool runs;
        bool open_error = false;  // the message of a file that cannot be read
    };
    // current_after is the Current key after start-up, and runs says whether the list's
    // restrictions apply. Unreadable or missing entries move the start to the next readable one.
    const Case cases[] = {
        {"Current on the second: the working puzzle goes on",
         "[PlayList]\nCounts=3\n1=first.sdk\n2=second.sdk\n3=third.sdk\nCurrent=" +
             in_program("second.sdk") + "\n",
         kWorking, in_program("second.sdk"), true},
        {"Current empty: the first entry at once",
         "[PlayList]\nCounts=3\n1=first.sdk\n2=second.sdk\n3=third.sdk\nCurrent=\n", kFirst,
         in_program("first.sdk"), true},
        {"Current names no entry: the first entry at once",
         "[PlayList]\nCounts=2\n1=first.sdk\n2=second.sdk\nCurrent=/elsewhere/second.sdk\n", kFirst,
         in_program("first.sdk"), true},
        {"an entry naming a missing file is skipped",
         "[PlayList]\nCounts=3\n1=gone.sdk\n2=second.sdk\n3=third.sdk\n", kSecond,
         in_program("second.sdk"), true},
        {"an entry that cannot be read is passed over after its message",
         "[PlayList]\nCounts=2\n1=broken.sdk\n2=second.sdk\n", kSecond, in_program("second.sdk"),
         true, true},
        {"Counts 0: no play list, whatever Buttons says", "[PlayList]\nCounts=0\n1=first.sdk\n",
         kWorking, "(missing)", false},
        {"no entry names a file: Current emptied, no play list",
         "[PlayList]\nCounts=1\n1=gone.sdk\nCurrent=gone.sdk\n", kWorking, "", false},
    };
    // Each case writes the same Buttons section after its list and opens a new program and window
    // on the same folder. messages_ is cleared at the end, so each case counts only its own open
    // error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_list(c.list + std::string(kButtons));
        WindowProgram program(user_);
        write_working_puzzle(program);
        auto window = open_window(program);
        EXPECT_EQ(caption(*window), c.on_board.caption);
        EXPECT_EQ(current_key(), c.current_after);
        // The running list itself hides OK, since kButtons names no OK entry.
        EXPECT_EQ(shown(*window, control::kOk), !c.runs);
        // Settings is greyed only while the list runs.
        EXPECT_EQ(enabled(*window, control::kSettings), !c.runs);
        // HintButtons "h" hides Hint only while a list runs.
        EXPECT_EQ(shown(*window, control::kHint), !c.runs);
        // With BtnNew=D, New is disabled only while the list runs.
        EXPECT_EQ(enabled(*window, control::kNew), !c.runs);
        EXPECT_EQ(messages_.size(), c.open_error ? 1u : 0u);
        messages_.clear();
    }
}

TEST_F(MainWindowPlayListTest, CompletedPuzzlesHandTheNextOneOutThenEveryControlReturns) {
    write_list("[PlayList]\nCounts=3\n1=first.sdk\n2=second.sdk\n3=third.sdk\nCurrent=" +
               in_program("second.sdk") + "\n" + std::string(kButtons));
    WindowProgram program(user_);
    write_working_puzzle(program);
    auto window = open_window(program);
    // Current names the second entry, so the window resumes the working puzzle instead of opening
    // second.sdk.
    ASSERT_EQ(caption(*window), kWorking.caption);
    // Laying the window out again and refreshing its texts leave the list's
    // restrictions as they are.
    window->resize(window->size() - QSize(120, 160));
    QTest::keyClick(window.get(), Qt::Key_F5);
    window->resize(window->size() + QSize(200, 200));

    struct State {
        int control;
        bool shown, enabled;
    };
    // The table follows kButtons: ShowCandidates=d greys the switch, Hint and Solve next are
    // hidden, New and Open are greyed, and BtnSave=2 leaves Save hidden. Settings and OK are taken
    // away by the list. Print and Test are untouched.
    const State while_running[] = {
        {control::kShowTip, true, false},    {control::kHint, false, false},
        {control::kSolveNext, false, false}, {control::kNew, true, false},
        {control::kSave, false, false},      {control::kOpen, true, false},
        {control::kSettings, true, false},   {control::kOk, false, false},
        {control::kPrint, true, true},       {control::kTest, true, true},
    };
    for (const State& state : while_running) {
        EXPECT_EQ(shown(*window, state.control), state.shown) << state.control;
        EXPECT_EQ(enabled(*window, state.control), state.enabled) << state.control;
    }
    // The list's wheel does nothing; the user's own setting stays stored.
    wheel(*window, kWorking.missing);
    EXPECT_EQ(window->board().val().V[kWorking.missing], 0);

    // The working puzzle stands for the second entry, so completing it hands out the third.
    complete(*window, kWorking);
    ASSERT_TRUE(QTest::qWaitFor([&] { return caption(*window) == kThird.caption; }, 5000));
    EXPECT_EQ(messages_.size(), 1u);  // the completed message came first
    EXPECT_EQ(current_key(), in_program("third.sdk"));
    EXPECT_FALSE(shown(*window, control::kOk));
    // The completed puzzle before is out of Undo's reach.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(caption(*window), kThird.caption);
    EXPECT_FALSE(enabled(*window, control::kUndo));

    // The third puzzle is the last entry. Completing it empties Current, which ends the list and
    // restores every control, including those the list had hidden.
    complete(*window, kThird);
    ASSERT_TRUE(QTest::qWaitFor([&] { return current_key().empty(); }, 5000));
    EXPECT_EQ(messages_.size(), 2u);
    EXPECT_EQ(caption(*window), kThird.caption);  // nothing more to open
    for (const State& state : while_running) {
        EXPECT_TRUE(shown(*window, state.control)) << state.control;
        EXPECT_TRUE(enabled(*window, state.control)) << state.control;
    }
    // The user's wheel again: the typed cell steps on.
    const int typed = window->board().val().V[kThird.missing];
    wheel(*window, kThird.missing);
    EXPECT_NE(window->board().val().V[kThird.missing], typed);
    EXPECT_EQ(program.settings().read_text("Options", "MouseWheel"), "3");
}

TEST_F(MainWindowPlayListTest, KeysOfRestrictedControlsAreRefused) {
    write_list("[PlayList]\nCounts=2\n1=first.sdk\n2=second.sdk\n" + std::string(kButtons));
    WindowProgram program(user_);
    auto window = open_window(program);
    ASSERT_EQ(caption(*window), kFirst.caption);
    // Each refused key below beeps once, and the Space for Suggest adds one more, hence size + 1.
    const int beeps = error_beeps_;
    const std::pair<Qt::Key, Qt::KeyboardModifiers> refused[] = {
        {Qt::Key_F4, Qt::NoModifier},           // New a puzzle of the last level
        {Qt::Key_N, Qt::ControlModifier},       // New
        {Qt::Key_H, Qt::ControlModifier},       // Hint
        {Qt::Key_G, Qt::ControlModifier},       // Solve next step
        {Qt::Key_S, Qt::ControlModifier},       // Save
        {Qt::Key_O, Qt::ControlModifier},       // Open
        {Qt::Key_I, Qt::ControlModifier},       // Show candidates
        {Qt::Key_F8, Qt::NoModifier},           // Settings
        {Qt::Key_Return, Qt::ControlModifier},  // Solve
    };
    for (const auto& [key, modifiers] : refused) QTest::keyClick(window.get(), key, modifiers);
    window->board().FocusCell(kFirst.missing, true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // Suggest
    QTest::qWait(50);
    // None of the refused keys left a job running, loaded a puzzle, filled the cell, showed
    // candidates, opened a menu, a file dialog or a modal window.
    EXPECT_FALSE(window->busy());
    EXPECT_EQ(caption(*window), kFirst.caption);
    EXPECT_EQ(window->board().val().V[kFirst.missing], 0);
    EXPECT_EQ(window->board().puzzle().SHOWTIP, 0);
    EXPECT_FALSE(window->controls().string_info()->isVisible());
    EXPECT_TRUE(menus_.empty());
    EXPECT_EQ(file_dialogs_, 0);
    EXPECT_EQ(modal_windows_, 0);
    EXPECT_EQ(error_beeps_ - beeps, static_cast<int>(std::size(refused)) + 1);

    // The cell menu greys Suggest; controls the list leaves alone still work.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_EQ(menus_.size(), 1u);
    const runtime::MenuTree& menu = menus_.front();
    bool suggest_greyed = false;
    // Menu items are numbered from 1 to item_count.
    for (int n = 1; n <= menu.item_count; ++n) {
        const runtime::MenuEntry& item = *runtime::find_menu_item(menu, n);
        if (runtime::menu_label_text(item) == "Suggest ...") suggest_greyed = item.greyed;
    }
    EXPECT_TRUE(suggest_greyed);
    // Copy is not among the restricted controls, so it adds no beep.
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);  // Copy
    EXPECT_EQ(error_beeps_ - beeps, static_cast<int>(std::size(refused)) + 1);
}

// With New left alone, its menu's candidate switch is taken away with the button's.
TEST_F(MainWindowPlayListTest, TheNewMenuGreysShowCandidatesWhenTheListTakesThemAway) {
    // Only ShowCandidates=h is set, and New is left alone. Clicking New opens its menu, which the
    // recorder captures.
    write_list("[PlayList]\nCounts=1\n1=first.sdk\n[Buttons]\nShowCandidates=h\n");
    WindowProgram program(user_);
    auto window = open_window(program);
    ASSERT_EQ(caption(*window), kFirst.caption);
    QTest::mouseClick(window->controls().button(control::kNew), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menus_.empty(); }, 5000));
    const runtime::MenuTree& menu = menus_.front();
    // -1 stays if no item carries the label, so a missing entry fails apart from one that is not
    // greyed.
    int greyed = -1;
    for (int n = 1; n <= menu.item_count; ++n) {
        const runtime::MenuEntry& item = *runtime::find_menu_item(menu, n);
        if (runtime::menu_label_text(item) == "Show candidates") greyed = item.greyed ? 1 : 0;
    }
    EXPECT_EQ(greyed, 1);
}

TEST_F(MainWindowPlayListTest, WithoutAPlayListCurrentIsNeverWritten) {
    // With Counts=0 there is no list, so the file, down to its comment line, must read back byte
    // for byte. The board stays on the working puzzle after it is completed.
    const std::string list = "; kiosk\n[PlayList]\nCounts=0\n1=first.sdk\n" + std::string(kButtons);
    write_list(list);
    WindowProgram program(user_);
    write_working_puzzle(program);
    auto window = open_window(program);
    complete(*window, kWorking);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_.empty(); }, 5000));
    QTest::qWait(100);  // the completed message's hand-over has run
    EXPECT_EQ(test_support::read_file(list_file()), list);
    EXPECT_EQ(caption(*window), kWorking.caption);
}

// Entries without their solution, a text and a puzzle saved while it was
// typed in, are completed into puzzles to play (OK is taken away, so the
// player could not), and their play actions load once they are.
TEST_F(MainWindowPlayListTest, EntriesWithoutTheirSolutionAreCompletedAndGetTheirActions) {
    // typed.txt holds only the puzzle's text. editing.sdk carries values in edit mode with no ORG
    // digits, so neither entry brings its solution.
    test_support::write_file(in_program("typed.txt"), std::string(test_support::kUniquePuzzle));
    board::VAL val{};
    board::PUZZLE blocks{};
    const engine::CellGrid given = test_support::parse_grid(test_support::kUniquePuzzle);
    for (int k = 1; k <= board::kCells; ++k) val.V[k] = given[static_cast<std::size_t>(k - 1)];
    blocks.MODUS |= board::kEditMode;
    test_support::write_file(in_program("editing.sdk"),
                             board::WritePuzzleFile(val, blocks, board::STRIKEOUTS{}));
    // The document the cell action opens is placed in a DOCS folder under the program folder.
    std::filesystem::create_directories(user_.program_folder() / "DOCS");
    test_support::write_file(user_.program_folder() / "DOCS" / "cell.txt", "document");
    // The Execute section sets one cell action, triggered 5 cells after the givens, that opens
    // cell.txt.
    write_list(
        "[Settings]\nDocumentPath=\n[Execute]\nCells=1\n[Cell_1]\nCount=5\nOpen=cell.txt\n"
        "[PlayList]\nCounts=2\n1=typed.txt\n2=editing.sdk\n" +
        std::string(kButtons));
    int opened = 0;
    // The listener counts each opened document and reports success.
    runtime::set_desktop_listener([&opened](const std::string&) { return ++opened, true; });
    WindowProgram program(user_);
    auto window = open_window(program);
    for (const char* entry : {"typed.txt", "editing.sdk"}) {
        SCOPED_TRACE(entry);
        // Each entry is expected once Current names it and the window is no longer busy completing
        // it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return current_key() == in_program(entry) && !window->busy(); }, 5000));
        EXPECT_FALSE(window->edit_mode());
        ASSERT_EQ(window->play_actions().actions().size(), 1u);
        // The action fires when the filled cells reach the givens plus Count=5.
        EXPECT_EQ(window->play_actions().actions().front().next_trigger,
                  window->board().count_givens() + 5);
        // The player fills the rest; the completed message hands out the next.
        const engine::CellGrid solution = test_support::parse_grid(test_support::kUniqueSolution);
        const std::size_t before = messages_.size();
        // Every empty cell is filled with its solution digit, and the completed message then moves
        // the list on.
        for (int k = 1; k <= board::kCells; ++k) {
            if (window->board().val().V[k] != 0) continue;
            window->board().FocusCell(k, true);
            QTest::keyClick(
                QApplication::focusWidget(),
                static_cast<Qt::Key>(Qt::Key_0 + solution[static_cast<std::size_t>(k - 1)]));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return messages_.size() > before; }, 5000));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return current_key().empty(); }, 5000));
    // The cell action fires once for each of the two puzzles.
    EXPECT_EQ(opened, 2);  // the cell action, once for each puzzle
    runtime::set_desktop_listener({});
}

TEST_F(MainWindowPlayListTest, ScreenshotWithRestrictedButtons) {
    write_list("[PlayList]\nCounts=2\n1=first.sdk\n2=second.sdk\n" + std::string(kButtons));
    WindowProgram program(user_);
    auto window = open_window(program);
    // The focus is put on the empty cell before the grab, and the events are processed first, so
    // the shot shows the board as played.
    window->board().FocusCell(kFirst.missing, true);
    QDir().mkpath(QStringLiteral(REDIZI_SCREENSHOT_DIR));
    QApplication::processEvents();
    EXPECT_TRUE(
        window->grab().save(QStringLiteral(REDIZI_SCREENSHOT_DIR "/main_window_play_list.png")));
}

}  // namespace
}  // namespace app::window
