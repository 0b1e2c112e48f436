// The cell menu, Suggest, colour marks and moving between cells, as a person
// uses them: right clicks, the menu key, Alt shortcuts and the colour
// buttons, with the menus and message boxes answered by the test.
#include <gtest/gtest.h>

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/window/main_window.h"
#include "board/view/board_widget.h"
#include "dialogs/ask_box.h"
#include "dialogs/colouring_tips_window.h"
#include "runtime/message_hook.h"
#include "tests/app/solver_fixtures.h"
#include "tests/app/window/window_fixture.h"
#include "tests/support/data_sets.h"

namespace app::window {
namespace {

using dialogs::LangKey;
using test_support::WindowProgram;

constexpr std::int32_t kRed = 255;
constexpr int kRedButton = 28;   // ?BUTTONCR
constexpr int kBlueButton = 31;  // ?BUTTONCB

// Row 1 holds 1-8 and column 9 a 9: nothing fits cell 9. Enough cells are
// filled for the solver to look at the grid.
constexpr std::string_view kNothingFitsCellNine =
    "12345678.786123459...............................................................";

class MainWindowCellsTest : public test_support::WindowTest {
  protected:
    MainWindowCellsTest() {
        runtime::set_menu_chooser([this](const runtime::MenuTree& tree) {
            menus_.push_back(tree);
            if (answers_.empty()) return runtime::MenuChoice{};
            const std::string label = answers_.front();
            answers_.pop_front();
            if (label.empty()) return runtime::MenuChoice{};  // closed without a choice
            for (int n = 1; n <= tree.item_count; ++n)
                if (runtime::menu_label_text(*runtime::find_menu_item(tree, n)) == label)
                    return runtime::MenuChoice{n, false};
            ADD_FAILURE() << "no menu item " << label;
            return runtime::MenuChoice{};
        });
        previous_hook_ = runtime::set_message_hook([this](const runtime::MessageRequest& request) {
            messages_.push_back(request);
            return runtime::message_button::kOk;
        });
        previous_watcher_ = dialogs::watch_ask_boxes([this](dialogs::AskBoxWindow& box) {
            ++notes_;
            if (tick_note_box_) box.check_box()->setChecked(true);
            box.ok()->click();
        });
    }
    ~MainWindowCellsTest() override {
        dialogs::watch_ask_boxes(previous_watcher_);
        runtime::set_message_hook(previous_hook_);
    }

    static void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, pressed, modifiers);
        QApplication::processEvents();  // a right click or menu key posts its request
    }
    // A key pressed while Alt is held down, as a keyboard sends it: the Alt
    // key itself stays down (QTest's clicks would release it after the key).
    static void with_alt(Qt::Key pressed, Qt::KeyboardModifiers more = {}) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, pressed, Qt::AltModifier | more);
            QApplication::sendEvent(focused, &event);
        }
        QApplication::processEvents();
    }
    static void release_alt() {
        QKeyEvent event(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
    // The 5s (cells 1 and 13) marked red; a blue row forgets that digit, so
    // the red stays where it is while the 5 moves from cell 1 to cell 81; then
    // the 5s are marked red again, the right button held or not.
    static void mark_fives_red_twice(MainWindow& w, bool right_button) {
        select(w, 41);
        with_alt(Qt::Key_R);
        with_alt(Qt::Key_5);
        select(w, 73);
        with_alt(Qt::Key_B);
        with_alt(Qt::Key_H);
        select(w, 1);
        key(Qt::Key_Delete);
        select(w, 81);
        key(Qt::Key_5);
        ASSERT_EQ(cells_with(w, kRed), (std::set<int>{1, 13}));
        const QPoint at = centre_of(w, 81);
        if (right_button) QTest::mousePress(&w.board_widget(), Qt::RightButton, {}, at);
        with_alt(Qt::Key_R);
        with_alt(Qt::Key_5);
        if (right_button) QTest::mouseRelease(&w.board_widget(), Qt::RightButton, {}, at);
        QApplication::processEvents();
    }
    static Qt::Key digit_key(int digit) { return static_cast<Qt::Key>(Qt::Key_0 + digit); }

    // The puzzle entered in edit mode, candidates hidden.
    static void enter(MainWindow& window, std::string_view puzzle) {
        ASSERT_EQ(window.board().ParseText(puzzle, true), 1);
        ASSERT_TRUE(wait_idle(window));
        ASSERT_EQ(window.board().puzzle().SHOWTIP, 0);
    }
    // The unique puzzle in play: its givens locked, its solution stored.
    static void play_unique_puzzle(MainWindow& window) {
        enter(window, test_support::kUniquePuzzle);
        QTest::mouseClick(window.controls().button(control::kOk), Qt::LeftButton);
        ASSERT_TRUE(wait_idle(window));
        ASSERT_FALSE(window.edit_mode());
    }
    static void show_candidates(MainWindow& window) {
        if (window.board().puzzle().SHOWTIP == 0) key(Qt::Key_I, Qt::ControlModifier);
    }
    static void select(MainWindow& window, int cell) { window.board().FocusCell(cell, true); }

    static QPoint centre_of(MainWindow& window, int cell) {
        return window.board_widget().mapFromGlobal(window.board_widget().cell_rect(cell).center());
    }
    static void right_click_cell(MainWindow& window, int cell) {
        QTest::mouseClick(&window.board_widget(), Qt::RightButton, {}, centre_of(window, cell));
        QApplication::processEvents();
    }

  public:
    // A colour button's menu, deferred to the next tick, answered with `label`.
    void colour_menu(MainWindow& window, int number, const std::string& label) {
        answers_.push_back(label);
        QTest::mouseClick(window.controls().button(number), Qt::LeftButton);
        window.timer_tick();
    }

  protected:
    // The last menu's items as "label\tshortcut", a leading "~" when greyed.
    std::vector<std::string> last_menu() const {
        std::vector<std::string> items;
        if (menus_.empty()) return items;
        const runtime::MenuTree& tree = menus_.back();
        for (int n = 1; n <= tree.item_count; ++n) {
            const runtime::MenuEntry& entry = *runtime::find_menu_item(tree, n);
            std::string item = entry.greyed ? "~" : "";
            item += runtime::menu_label_text(entry);
            if (!entry.shortcut.empty()) item += "\t" + entry.shortcut;
            items.push_back(item);
        }
        return items;
    }

    static std::set<int> cells_with(MainWindow& window, std::int32_t colour) {
        std::set<int> cells;
        for (int k = 1; k <= 81; ++k)
            if (window.board().puzzle().COLOR[k] == colour) cells.insert(k);
        return cells;
    }
    static int first_empty(MainWindow& window) {
        for (int k = 1; k <= 81; ++k)
            if (window.board().val().V[k] == 0) return k;
        return 0;
    }
    static std::set<int> row_of_cell(int cell) {
        std::set<int> row;
        for (int c = 1; c <= 9; ++c) row.insert((cell - 1) / 9 * 9 + c);
        return row;
    }

    int count_messages(WindowProgram& program, LangKey key) const {
        const std::string text = program.language().GetLangText(key);
        int n = 0;
        for (const runtime::MessageRequest& request : messages_) n += request.text == text;
        return n;
    }

    WindowProgram program_{user_};
    std::vector<runtime::MenuTree> menus_;
    std::deque<std::string> answers_;
    std::vector<runtime::MessageRequest> messages_;
    runtime::MessageHook previous_hook_;
    dialogs::AskBoxWatcher previous_watcher_;
    int notes_ = 0;
    bool tick_note_box_ = false;
};

TEST_F(MainWindowCellsTest, TheCellMenuOffersWhatTheCellAllows) {
    const struct {
        const char* name;
        bool given;
        bool candidates;
        bool exclude_one;
        std::vector<std::string> expected;  // the whole menu, or its first items
        bool whole;
    } cases[] = {
        {"a given in play: Refresh alone", true, true, false, {"Refresh\tF5"}, true},
        {"candidates hidden: values, Suggest",
         false,
         false,
         false,
         {"Refresh\tF5", "0  ", "1 1", "2 2", "3 3", "4 4", "5 5", "6 6", "7 7", "8 8", "9 9",
          "Suggest ..."},
         true},
        {"an excluded candidate comes first",
         false,
         true,
         true,
         {"Refresh\tF5", "0  ", "1 1", "2 2", "3 3", "4 4", "5 5", "6 6", "7 7", "8 8", "9 9",
          "Show 1\tAlt+1", "Exclude 2\tAlt+2"},
         false},
    };
    auto window = open_window(program_);
    play_unique_puzzle(*window);
    // Cell 3 is empty with candidates 1, 2 and 4.
    ASSERT_EQ(window->board().val().V[3], 0);
    for (const auto& c : cases) {
        if (c.candidates) show_candidates(*window);
        if (!c.candidates && window->board().puzzle().SHOWTIP != 0)
            key(Qt::Key_I, Qt::ControlModifier);
        const int cell = c.given ? 1 : 3;
        select(*window, cell);
        if (c.exclude_one) with_alt(Qt::Key_1);
        right_click_cell(*window, cell);
        std::vector<std::string> shown = last_menu();
        if (!c.whole && shown.size() > c.expected.size()) shown.resize(c.expected.size());
        EXPECT_EQ(shown, c.expected) << c.name;
        if (c.exclude_one) with_alt(Qt::Key_1);  // shown again
    }
    EXPECT_EQ(error_beeps_, 0);

    // Alt+digit toggles a candidate, Alt+0 shows them all again; a digit the
    // cell cannot take gets the error beep.
    select(*window, 3);
    with_alt(Qt::Key_1);
    with_alt(Qt::Key_2);
    EXPECT_EQ(window->board().CandidateList(3).removed, 2);
    with_alt(Qt::Key_0);
    EXPECT_EQ(window->board().CandidateList(3).removed, 0);
    with_alt(Qt::Key_5);
    EXPECT_EQ(error_beeps_, 1);
    error_beeps_ = 0;

    // The menu's choices: a candidate excluded and shown again, a value.
    answers_ = {"Exclude 4"};
    key(Qt::Key_Menu);
    EXPECT_EQ(window->board().CandidateList(3).removed, 1);
    answers_ = {"Show 4"};
    key(Qt::Key_Menu);
    EXPECT_EQ(window->board().CandidateList(3).removed, 0);
    answers_ = {"4 4"};
    key(Qt::Key_Menu);
    EXPECT_EQ(window->board().val().V[3], 4);
    EXPECT_TRUE(window->controls().button(control::kUndo)->isEnabled());

    // While a worker runs the menu gives way to the error beep.
    // No events run in between, so the generation cannot end first.
    const std::size_t shown = menus_.size();
    window->press(control::kGenerate);
    ASSERT_TRUE(window->busy());
    window->board_widget().pass_key(board::key::kMenu);  // as the menu key hands it on
    window->board_widget().pass_key(board::key::kRightClick);
    EXPECT_EQ(menus_.size(), shown);
    EXPECT_EQ(error_beeps_, 2);
    window->press(control::kOk);
    ASSERT_TRUE(wait_idle(*window));
}

TEST_F(MainWindowCellsTest, InEditModeTheMenuTogglesTheGivenFlag) {
    auto window = open_window(program_);
    enter(*window, test_support::kUniquePuzzle);
    select(*window, 1);
    answers_ = {"Read only"};
    key(Qt::Key_Menu);
    EXPECT_EQ(last_menu().back(), "Read only");
    EXPECT_TRUE(board::is_given(window->board().puzzle(), 1));
    key(Qt::Key_Menu);
    EXPECT_EQ(last_menu().back(), "Read only");  // now ticked
    EXPECT_EQ(menus_.back().entries.back().tick, runtime::MenuTick::On);
}

// Each case: a board, the inputs, then the cells that carry red.
TEST_F(MainWindowCellsTest, ColourMarksFromKeysAndButtons) {
    // 5s in cells 1 and 13; cell 41 empty.
    constexpr std::string_view kFives =
        "5...........5....................................................................";
    using Steps = std::function<void(MainWindowCellsTest&, MainWindow&)>;
    const struct {
        const char* name;
        Steps steps;
        std::set<int> red;
    } cases[] = {
        {"Alt+R alone: the cell",
         [](auto&, MainWindow& w) {
             select(w, 41);
             with_alt(Qt::Key_R);
         },
         {41}},
        {"Alt+R then H: the row",
         [](auto&, MainWindow& w) {
             select(w, 41);
             with_alt(Qt::Key_R);
             with_alt(Qt::Key_H);
         },
         row_of_cell(41)},
        {"Alt released before H: the cell alone",
         [](auto&, MainWindow& w) {
             select(w, 41);
             with_alt(Qt::Key_R);
             release_alt();
             with_alt(Qt::Key_H);
         },
         {41}},
        {"Alt+R then 0: red gone everywhere",
         [](auto&, MainWindow& w) {
             select(w, 41);
             with_alt(Qt::Key_R);
             with_alt(Qt::Key_H);
             select(w, 2);
             with_alt(Qt::Key_R);
             with_alt(Qt::Key_0);
         },
         {}},
        {"digit 5 twice: the old red goes",
         [](auto&, MainWindow& w) { mark_fives_red_twice(w, false); },
         {13, 81}},
        {"digit 5 twice with the right button down: the old red stays",
         [](auto&, MainWindow& w) { mark_fives_red_twice(w, true); },
         {1, 13, 81}},
        {"right click on red toggles the cell",
         [](auto&, MainWindow& w) {
             select(w, 41);
             w.press(kRedButton, true);
             select(w, 42);
             w.press(kRedButton, true);
             w.press(kRedButton, true);
         },
         {41}},
        {"right click on white clears one cell",
         [](auto&, MainWindow& w) {
             for (const int cell : {40, 41}) {
                 select(w, cell);
                 with_alt(Qt::Key_R);
             }
             w.press(control::kColourWhite, true);
         },
         {40}},
        {"Ctrl+Alt+W clears all",
         [](auto&, MainWindow& w) {
             select(w, 41);
             with_alt(Qt::Key_R);
             with_alt(Qt::Key_X);
             with_alt(Qt::Key_W, Qt::ControlModifier);
         },
         {}},
        {"the red menu's Column",
         [](MainWindowCellsTest& t, MainWindow& w) {
             select(w, 41);
             t.colour_menu(w, kRedButton, "Column");
         },
         {5, 14, 23, 32, 41, 50, 59, 68, 77}},
        {"the red menu's digit 5",
         [](MainWindowCellsTest& t, MainWindow& w) {
             select(w, 41);
             t.colour_menu(w, kRedButton, "5 ...");
         },
         {1, 13}},
    };
    for (const auto& c : cases) {
        auto window = open_window(program_);
        enter(*window, kFives);
        c.steps(*this, *window);
        EXPECT_EQ(cells_with(*window, kRed), c.red) << c.name;
    }
    EXPECT_EQ(error_beeps_, 0);
}

TEST_F(MainWindowCellsTest, TheColourMenuGreysWhatTheCellAndBoardCannotTake) {
    auto window = open_window(program_);
    enter(*window, test_support::kUniquePuzzle);
    select(*window, 3);
    colour_menu(*window, control::kColourWhite, "");
    answers_.clear();
    std::vector<std::string> items = last_menu();
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(items[0], "~Unmark\tAlt+W");
    EXPECT_EQ(items[4], "~Pairs\tAlt+W+D");
    EXPECT_EQ(items[15], "Show candidates\tCtrl+I");

    // Item 16 without candidates switches them on; then pairs can be marked.
    colour_menu(*window, kBlueButton, "Show candidates");
    EXPECT_NE(window->board().puzzle().SHOWTIP, 0);
    with_alt(Qt::Key_B);
    colour_menu(*window, kBlueButton, "");
    answers_.clear();
    items = last_menu();
    EXPECT_EQ(items[0], "Unmark\tAlt+W");
    EXPECT_EQ(items[4], "Pairs\tAlt+B+D");
    EXPECT_EQ(items[15], "Candidates ...\tAlt+B+T");
    colour_menu(*window, control::kColourWhite, "");
    answers_.clear();
    EXPECT_EQ(last_menu()[0], "Unmark\tAlt+W");
}

// Candidates ... of the green menu, answered with "12" and the first rule:
// exactly the empty cells showing both 1 and 2 turn green, and the answer is
// kept for the next time.
TEST_F(MainWindowCellsTest, ColouringTipsColourTheCellsShowingAllTheNumbers) {
    const MarkColour& green = *mark_colour_of_letter('G');
    auto window = open_window(program_);
    enter(*window, test_support::kUniquePuzzle);
    colour_menu(*window, green.number, "Show candidates");
    ASSERT_NE(window->board().puzzle().SHOWTIP, 0);
    // Taking candidate 2 out of a cell that shows 1 and 2 leaves it uncoloured.
    std::set<int> expected;
    int changed = 0;
    for (int k = 1; k <= 81; ++k) {
        const std::uint32_t shown = static_cast<std::uint32_t>(window->board().puzzle().ORGTIP[k] &
                                                               window->board().puzzle().CURTIP[k]);
        if (window->board().val().V[k] != 0 || (shown & 3u) != 3u) continue;
        if (changed == 0) {
            changed = k;
            continue;
        }
        expected.insert(k);
    }
    ASSERT_NE(changed, 0);
    ASSERT_FALSE(expected.empty());
    window->board().CandidateCommand(changed, 2, board::candidate_command::kRemove);

    // The window is answered once it is up, whenever that is.
    bool answered = false;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* tips = dynamic_cast<dialogs::ColouringTipsWindow*>(QApplication::activeModalWidget());
        if (tips == nullptr) return;
        answer.stop();
        tips->entry()->clear();
        QTest::keyClicks(tips->entry(), "12");
        tips->radio(1)->click();
        tips->ok_button()->click();
        answered = true;
    });
    answer.start();
    colour_menu(*window, green.number, "Candidates ...");
    EXPECT_TRUE(answered);
    EXPECT_EQ(cells_with(*window, colour_value(green)), expected);
    EXPECT_EQ(program_.settings().read_text("Settings", "ColorTips"), "1 2 ");
    EXPECT_EQ(program_.settings().read_text("Settings", "flTips"), "1");
    EXPECT_EQ(error_beeps_, 0);
    QDir().mkpath(QStringLiteral(REDIZI_SCREENSHOT_DIR));
    EXPECT_TRUE(
        window->grab().save(QStringLiteral(REDIZI_SCREENSHOT_DIR "/colouring_tips_board.png")));
}

TEST_F(MainWindowCellsTest, StrikeOutsFromButtonsCtrlDigitsAndDoubleClicks) {
    auto window = open_window(program_);
    enter(*window, test_support::kUniquePuzzle);
    window->press(control::kStrikeOut0 + 7);
    EXPECT_EQ(window->board().strikeouts().CUR, 7);
    key(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(window->board().strikeouts().CUR, 3);
    QTest::mouseDClick(&window->board_widget(), Qt::LeftButton, {}, centre_of(*window, 1));
    EXPECT_EQ(window->board().strikeouts().CUR, 5);  // cell 1 holds 5
    key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window->board().strikeouts().CUR, 0);
}

TEST_F(MainWindowCellsTest, NavigationKeysMoveTheCurrentCell) {
    auto window = open_window(program_);
    enter(*window, test_support::kUniquePuzzle);
    int last_empty = 0;
    for (int k = 1; k <= 81; ++k)
        if (window->board().val().V[k] == 0) last_empty = k;
    const struct {
        int from;
        Qt::Key pressed;
        Qt::KeyboardModifiers modifiers;
        int to;
    } cases[] = {
        {1, Qt::Key_Left, {}, 81},
        {81, Qt::Key_Right, {}, 1},
        {4, Qt::Key_Up, {}, 76},
        {76, Qt::Key_Down, {}, 4},
        {41, Qt::Key_PageUp, {}, 5},
        {41, Qt::Key_PageDown, {}, 77},
        {41, Qt::Key_Home, {}, 37},
        {41, Qt::Key_End, {}, 45},
        {41, Qt::Key_PageUp, Qt::ControlModifier, 1},
        {41, Qt::Key_Home, Qt::ControlModifier, 1},
        {41, Qt::Key_PageDown, Qt::ControlModifier, 81},
        {41, Qt::Key_End, Qt::ControlModifier, 81},
        {1, Qt::Key_Right, Qt::ControlModifier, 3},  // cells 1 and 2 hold 5 and 3
        {3, Qt::Key_Left, Qt::ControlModifier, 3},   // no empty cell before it
        {1, Qt::Key_Down, Qt::ControlModifier, 19},  // column 1: 5, 6, then empty
        {last_empty, Qt::Key_Right, Qt::ControlModifier, last_empty},
    };
    int beeps = 0;
    for (const auto& c : cases) {
        select(*window, c.from);
        key(c.pressed, c.modifiers);
        EXPECT_EQ(window->board().current_cell(), c.to) << c.from << " " << c.pressed;
        if (c.from == c.to) ++beeps;
    }
    EXPECT_EQ(default_beeps_, beeps);
    EXPECT_EQ(error_beeps_, 0);
}

TEST_F(MainWindowCellsTest, SuggestWithoutAnAlternativeSaysSoAndChecksQuietly) {
    auto window = open_window(program_);
    enter(*window, kNothingFitsCellNine);
    select(*window, 9);
    key(Qt::Key_Space);
    EXPECT_EQ(count_messages(program_, LangKey::NoSolving), 1);
    EXPECT_EQ(messages_.back().icon, runtime::MessageIcon::Warning);
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_EQ(messages_.size(), 1u);  // the check adds no message ...
    EXPECT_EQ(error_beeps_, 1);       // ... only its beep: the grid is not solved
    EXPECT_TRUE(menus_.empty());

    // Space on a given is refused with the error beep.
    play_unique_puzzle(*window);
    select(*window, 1);
    key(Qt::Key_Space);
    EXPECT_EQ(error_beeps_, 2);
}

TEST_F(MainWindowCellsTest, SuggestOneCellShortOfFullTriesOnACopy) {
    auto window = open_window(program_);
    play_unique_puzzle(*window);
    const engine::CellGrid solution = test_support::parse_grid(test_support::kUniqueSolution);
    int last = 0;
    for (int k = 1; k <= 81; ++k)
        if (window->board().val().V[k] == 0) last = k;
    for (int k = 1; k < last; ++k)
        if (window->board().val().V[k] == 0) {
            select(*window, k);
            key(digit_key(solution[static_cast<std::size_t>(k - 1)]));
        }
    ASSERT_TRUE(wait_idle(*window));
    const int undo_records = window->board().undo_list().size();
    select(*window, last);
    key(Qt::Key_Space);  // nothing chosen from the suggestion
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_EQ(last_menu(),
              std::vector<std::string>{std::string(
                  1, test_support::kUniqueSolution[static_cast<std::size_t>(last - 1)])});
    EXPECT_EQ(window->board().val().V[last], 0);
    EXPECT_EQ(window->board().undo_list().size(), undo_records);
    EXPECT_TRUE(messages_.empty());  // no Completed
    EXPECT_EQ(notes_, 0);
}

TEST_F(MainWindowCellsTest, HelpMeSetsTheStoredSolutionsValue) {
    auto window = open_window(program_);
    play_unique_puzzle(*window);
    // Cell 3: 1, 2 and 4 fit; the solution has 4.
    select(*window, 3);
    answers_ = {"Suggest ...", "Help me"};
    right_click_cell(*window, 3);
    EXPECT_EQ(last_menu(), (std::vector<std::string>{"1", "2", "4", "Help me"}));
    EXPECT_EQ(window->board().val().V[3], 4);
    EXPECT_EQ(notes_, 0);  // the solution is known: no note

    select(*window, 4);  // 2 and 6 fit
    answers_ = {"Suggest ...", "2"};
    key(Qt::Key_Menu);
    EXPECT_EQ(window->board().val().V[4], 2);
}

TEST_F(MainWindowCellsTest, TheNoteShowsUntilItsBoxIsTicked) {
    auto window = open_window(program_);
    enter(*window, test_support::kUniquePuzzle);
    answers_ = {"Edit"};  // play without a stored solution
    QTest::mouseClick(window->controls().button(control::kNew), Qt::LeftButton);
    window->timer_tick();
    ASSERT_FALSE(window->edit_mode());
    select(*window, 3);
    const auto suggest = [&] {
        answers_ = {"Suggest ..."};
        key(Qt::Key_Menu);
        // The desktop gives the window its focus back once the note has
        // closed; the offscreen platform leaves that to the test.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->board_widget().setFocus();
    };
    suggest();
    suggest();
    EXPECT_EQ(notes_, 2);
    key(Qt::Key_Space);  // never from Space
    EXPECT_EQ(notes_, 2);
    tick_note_box_ = true;
    suggest();
    suggest();
    EXPECT_EQ(notes_, 3);
    EXPECT_EQ(last_menu(), (std::vector<std::string>{"1", "2", "4"}));
}

}  // namespace
}  // namespace app::window
