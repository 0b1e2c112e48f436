// Open, Save, Export, Copy and Paste on the main window, the caption prompt,
// the working puzzle kept between runs and the start-up file: file dialogs,
// prompts and messages scripted, files in the test's own folders.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "app/puzzle_writer.h"
#include "app/window/caption_prompt.h"
#include "app/window/main_window.h"
#include "board/puzzle_file.h"
#include "board/text_fields.h"
#include "runtime/choosers.h"
#include "runtime/desktop.h"
#include "runtime/message_hook.h"
#include "tests/app/solver_fixtures.h"
#include "tests/app/window/window_fixture.h"
#include "tests/support/temp_folder.h"

namespace app::window {
namespace {

// A file's bytes; empty when it cannot be read.
std::string contents(const std::filesystem::path& file) {
    // A file that is missing or unreadable compares as the empty string.
    return test_support::read_file(file).value_or(std::string{});
}

using dialogs::LangKey;
using test_support::TempFolder;
using test_support::WindowProgram;
using test_support::write_file;

// The suffix the write error message carries after the file path: a space, CR LF, then the
// sentence.
constexpr std::string_view kReadOnlyText = " \r\nPuzzle is read only.";

// Messages, file dialogs and desktop openings are replaced by hooks that record each request and
// answer from the fixture's fields. No dialog is shown and no program is started.
class MainWindowFilesTest : public test_support::WindowTest {
  protected:
    MainWindowFilesTest() {
        // Every message request is recorded and answered with message_answer_, OK unless a test
        // changes it. The previous hook is kept so the destructor can put it back.
        previous_hook_ = runtime::set_message_hook([this](const runtime::MessageRequest& request) {
            messages_.push_back(request);
            return message_answer_;
        });
        // std::exchange hands out the picked file once and resets it. A dialog that comes without
        // a new pick() therefore gets nullopt, which is Cancel.
        runtime::set_file_chooser([this](const runtime::FileRequest& request) {
            file_requests_.push_back(request);
            return std::exchange(next_file_, std::nullopt);
        });
        // Each URL is recorded and reported as opened, so nothing outside the test runs.
        runtime::set_desktop_listener([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    // The hooks are undone in the reverse order of the constructor. The message hook is restored
    // to the earlier one rather than cleared.
    ~MainWindowFilesTest() override {
        watch_caption_prompts({});
        runtime::set_desktop_listener({});
        runtime::set_file_chooser({});
        runtime::set_message_hook(previous_hook_);
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // The user picks `file` in the next file dialog (nothing: Cancel).
    void pick(std::optional<std::string> file) {
        // An empty optional makes the next dialog report Cancel.
        next_file_ = file ? std::optional<runtime::FileChoice>({*file, 1}) : std::nullopt;
    }

    // Save leaves a menu pending, and answer 1 picks its first item, plain Save. The tick shows
    // the menu, and the scripted file dialog then returns `file`.
    void save_as(MainWindow& window, const std::string& file) {
        pick(file);
        answer_menu(1);
        window.press(control::kSave);
        window.timer_tick();
    }

    // Open has no menu; the picked file is read, and the wait covers any work that follows the
    // open.
    void open(MainWindow& window, const std::string& file) {
        pick(file);
        window.press(control::kOpen);
        ASSERT_TRUE(wait_idle(window));
    }

    // The unique puzzle, completed into play mode, with one digit played.
    static void play(MainWindow& window) {
        // ParseText must report 1 for the puzzle to count as loaded. Ok then completes it out of
        // edit mode. Cell 3 is empty in this puzzle, so typing 4 there counts as a played digit.
        ASSERT_EQ(window.board().ParseText(test_support::kUniquePuzzle, true), 1);
        window.press(control::kOk);
        ASSERT_TRUE(wait_idle(window));
        ASSERT_FALSE(window.edit_mode());
        window.board().FocusCell(3, true);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
        ASSERT_EQ(board::digit_of(window.board().val(), 3), 4);
    }

    // All 81 cells in board order, '0' where a cell is empty, so two boards compare as one string.
    static std::string values(const MainWindow& window) {
        std::string digits;
        for (int k = 1; k <= board::kCells; ++k)
            digits += static_cast<char>('0' + board::digit_of(window_board(window).val(), k));
        return digits;
    }
    // board() is only reachable on a non-const window, hence the cast for the const helpers.
    static board::Board& window_board(const MainWindow& window) {
        return const_cast<MainWindow&>(window).board();
    }
    // A writable VAL lets tests set DWTIME directly, without waiting for the clock.
    static board::VAL& val_of(MainWindow& window) {
        return const_cast<board::VAL&>(window.board().val());
    }
    static std::string title(const MainWindow& window) {
        return window.windowTitle().toStdString();
    }

    std::vector<std::string> message_texts() const {
        std::vector<std::string> texts;
        for (const runtime::MessageRequest& request : messages_) texts.push_back(request.text);
        return texts;
    }

    TempFolder folder_;
    std::vector<runtime::MessageRequest> messages_;
    int message_answer_ = runtime::message_button::kOk;
    std::vector<runtime::FileRequest> file_requests_;
    std::optional<runtime::FileChoice> next_file_;
    std::vector<std::string> opened_;
    runtime::MessageHook previous_hook_;
};

// A name without an extension, or with an unknown one, gets ".sdk" appended. A dot in a folder
// name ("a.b/p") does not count as an extension. ".htm" writes an HTML page and ".txt" writes the
// framed text form. CurFile always records the name actually written.
TEST_F(MainWindowFilesTest, SavingChoosesTheFormatByTheNamePart) {
    WindowProgram program(user_);
    auto window = open_window(program);
    play(*window);
    const std::string played = values(*window);
    std::filesystem::create_directory(folder_ / "a.b");
    struct Case {
        std::string chosen, written, starts_with;
    };
    for (const Case& c : std::vector<Case>{
             {"plain", "plain.sdk", ""},
             {"a.b/p", "a.b/p.sdk", ""},
             {"odd.xyz", "odd.xyz.sdk", ""},
             {"page.htm", "page.htm", "<html>\r\n<head>\r\n<title>Sudoku</title>"},
             {"grid.txt", "grid.txt", "+---+---+---+\r\n|534|"},
         }) {
        SCOPED_TRACE(c.chosen);
        save_as(*window, path(c.chosen));
        ASSERT_TRUE(std::filesystem::exists(path(c.written)));
        EXPECT_TRUE(contents(path(c.written)).starts_with(c.starts_with));
        // For "odd.xyz" this must be "odd.xyz.sdk", the name with the appended extension, not the
        // one chosen.
        EXPECT_EQ(program.settings().read_text("Settings", "CurFile"), path(c.written));
    }
    // The filter is checked on the first save's dialog request.
    EXPECT_EQ(file_requests_.front().filter_1252, "ReDiZi (*.sdk)|*.sdk|Text (*.txt)|*.txt");
    EXPECT_EQ(file_requests_.front().kind, runtime::FileRequest::Kind::Save);
    // The text form ends with the caption and a blank line.
    const std::string caption(board::field_text(window->board().val().CAPTION));
    EXPECT_TRUE(contents(path("grid.txt")).ends_with("+---+---+---+\r\n" + caption + "\r\n\r\n"));
    EXPECT_TRUE(messages_.empty());

    // Read back: the same puzzle, in play.
    answer_menu(1);  // the new-puzzle menu's first item: empty
    window->press(control::kNew);
    window->timer_tick();
    ASSERT_EQ(values(*window), std::string(81, '0'));
    open(*window, path("plain.sdk"));
    EXPECT_EQ(values(*window), played);
    EXPECT_FALSE(window->edit_mode());
    // FILENAME holds only the name part, not the folder.
    EXPECT_EQ(board::field_text(window->board().puzzle().FILENAME), "plain.sdk");
}

// With the caption prompt switched on and the extra switch set, the prompt offers a write-protect
// box. A protected file refuses the next save with an error message, without asking for a caption
// and without touching the file. A later save to another name is asked for again.
TEST_F(MainWindowFilesTest, WriteProtectionThroughThePrompt) {
    WindowProgram program(user_);
    program.settings().write("Options", "SetPuzzleCaption", "on");
    program.settings().write("Options", "ExtSetPuzzleCaption", "WP");
    auto window = open_window(program);
    play(*window);
    bool tick = true;
    int prompts = 0;
    // The prompt checks run for every prompt shown. The box is ticked or left clear according to
    // `tick` at that moment.
    watch_caption_prompts([&](CaptionPromptWindow& prompt) {
        ++prompts;
        EXPECT_TRUE(prompt.write_protect()->isVisible());
        EXPECT_EQ(prompt.write_protect()->text(), QStringLiteral("Set write protected"));
        EXPECT_EQ(prompt.caption()->maxLength(), 31);
        prompt.caption()->setText(QStringLiteral("Locked one"));
        prompt.write_protect()->setChecked(tick);
        prompt.ok()->click();
    });
    save_as(*window, path("locked.sdk"));
    ASSERT_TRUE(app::is_write_protected(path("locked.sdk")));
    const std::string saved = contents(path("locked.sdk"));

    // The same name again, now with the box left clear; the file is still protected from the first
    // save.
    tick = false;
    save_as(*window, path("locked.sdk"));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text,
              "Error creating file:\r\n" + path("locked.sdk") + std::string(kReadOnlyText));
    EXPECT_EQ(messages_[0].icon, runtime::MessageIcon::Error);
    EXPECT_EQ(contents(path("locked.sdk")), saved);

    save_as(*window, path("free.sdk"));
    EXPECT_FALSE(app::is_write_protected(path("free.sdk")));
    // Two prompts: the first save and the save to free.sdk.
    EXPECT_EQ(prompts, 2);  // the refused save asked nothing
}

// On a first save with no value stored, SetPuzzleCaption reads back as "Off" and no prompt
// appears. After "Yes" is written, the prompt shows without its write-protect box. Cancelling it
// aborts the save quietly: no file and no message.
TEST_F(MainWindowFilesTest, TheCaptionSwitchAndThePromptsCancel) {
    WindowProgram program(user_);
    auto window = open_window(program);
    play(*window);
    int prompts = 0;
    watch_caption_prompts([&](CaptionPromptWindow& prompt) {
        ++prompts;
        EXPECT_FALSE(prompt.write_protect()->isVisible());
        prompt.cancel()->click();
    });
    save_as(*window, path("first.sdk"));
    EXPECT_EQ(program.settings().read_text("Options", "SetPuzzleCaption"), "Off");
    EXPECT_EQ(prompts, 0);
    EXPECT_TRUE(std::filesystem::exists(path("first.sdk")));

    program.settings().write("Options", "SetPuzzleCaption", "Yes");
    save_as(*window, path("second.sdk"));
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(std::filesystem::exists(path("second.sdk")));
    EXPECT_TRUE(messages_.empty());
}

// DWTIME is in centiseconds: 1000 is 10 seconds and is saved as 0, while 2000, 20 seconds, is
// kept. It may have grown by the time of the save, hence at least rather than equal.
TEST_F(MainWindowFilesTest, AGlanceIsNoTimePlayed) {
    WindowProgram program(user_);
    auto window = open_window(program);
    play(*window);
    struct Case {
        std::int32_t centiseconds;
        bool kept;
    };
    for (const Case& c : {Case{1000, false}, Case{2000, true}}) {
        SCOPED_TRACE(c.centiseconds);
        val_of(*window).DWTIME = c.centiseconds;
        save_as(*window, path("timed.sdk"));
        board::VAL read{};
        board::PUZZLE puzzle{};
        // ReadPuzzleFile signals success with a nonzero code.
        ASSERT_NE(board::ReadPuzzleFile(path("timed.sdk"), contents(path("timed.sdk")), read,
                                        nullptr, nullptr, &puzzle)
                      .code,
                  0);
        if (c.kept)
            EXPECT_GE(read.DWTIME, c.centiseconds);
        else
            EXPECT_EQ(read.DWTIME, 0);
    }
}

// Of the values tried, only "On", in any letter case, adds the file name to the caption; "1" and
// "Off" show the caption alone. Refresh rebuilds the title after each settings change.
TEST_F(MainWindowFilesTest, TheCaptionShowsTheFileNameOnlyForOn) {
    WindowProgram program(user_);
    auto window = open_window(program);
    play(*window);
    save_as(*window, path("named.sdk"));
    const std::string caption(board::field_text(window->board().val().CAPTION));
    struct Case {
        const char* show_filename;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {"On", "ReDiZi - Quorbel  [ " + caption + " - named.sdk ]"},
             {"oN", "ReDiZi - Quorbel  [ " + caption + " - named.sdk ]"},
             {"1", "ReDiZi - Quorbel  [ " + caption + " ]"},
             {"Off", "ReDiZi - Quorbel  [ " + caption + " ]"},
         }) {
        SCOPED_TRACE(c.show_filename);
        program.settings().write("Options", "ShowFilename", c.show_filename);
        window->press(control::kRefresh);
        EXPECT_EQ(title(*window), c.expected);
    }
}

TEST_F(MainWindowFilesTest, AFileThatCannotBeReadLeavesThePuzzleInPlay) {
    WindowProgram program(user_);
    auto window = open_window(program);
    play(*window);
    save_as(*window, path("whole.sdk"));
    const std::string whole = contents(path("whole.sdk"));
    // Two damaged copies of a good save: one cut to its first 150 bytes, and one with the four
    // bytes from offset 8 set to zero.
    write_file(path("cut.sdk"), whole.substr(0, 150));
    std::string version_0 = whole;
    version_0[8] = version_0[9] = version_0[10] = version_0[11] = '\0';
    write_file(path("zero.sdk"), version_0);

    // A 6 typed after the save makes the board differ from every file, so a failed open is seen to
    // leave it untouched.
    window->board().FocusCell(4, true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_6);
    const std::string played = values(*window);
    const std::string caption = title(*window);
    const int undo_size = window->board().undo_list().size();
    const int undo_position = window->board().undo_list().position();
    // Each damaged file must leave the digits, title, undo list and CurFile as they were, with
    // exactly one open error message.
    for (const char* name : {"cut.sdk", "zero.sdk"}) {
        SCOPED_TRACE(name);
        messages_.clear();
        open(*window, path(name));
        EXPECT_EQ(values(*window), played);
        EXPECT_EQ(title(*window), caption);
        EXPECT_EQ(window->board().undo_list().size(), undo_size);
        EXPECT_EQ(window->board().undo_list().position(), undo_position);
        EXPECT_EQ(program.settings().read_text("Settings", "CurFile"), path("whole.sdk"));
        EXPECT_EQ(message_texts(),
                  (std::vector<std::string>{program.language().GetLangText(LangKey::OpenError)}));
    }

    // Byte 8 set to 9 instead of zero: this file loads. Its message starts with the update text
    // and a link, and offers OK and Cancel.
    std::string version_9 = whole;
    version_9[8] = 9;
    write_file(path("newer.sdk"), version_9);
    messages_.clear();
    open(*window, path("newer.sdk"));
    EXPECT_NE(values(*window), played);  // the saved puzzle, without the 6
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].text.starts_with(
        program.language().GetLangText(LangKey::Check4Updates) + " \r\nhttp://"));
    EXPECT_EQ(messages_[0].buttons,
              runtime::message_button::kOk | runtime::message_button::kCancel);
    // The hook answers OK, and exactly one page is recorded as opened.
    EXPECT_EQ(program.pages().opened.size(), 1u);
}

// The template folder holds a page body and an options file. Export writes the board through the
// body into the chosen file, adds the default extension to a bare name, remembers the folder with
// a trailing slash, and opens the result through the desktop hook.
TEST_F(MainWindowFilesTest, ExportWritesThroughTheTemplateAndOpensTheFile) {
    const std::filesystem::path templates = user_.program_folder() / "TEMPLATE";
    std::filesystem::create_directories(templates);
    write_file(templates / "Grid.tpl", "<p>CAPTION();</p>R1C1;R1C2;\r\n");
    write_file(templates / "Grid.exp",
               "[Options]\r\nName=Grid page\r\nExtension=Grid page|*.html\r\n"
               "DefaulExtension=.html\r\nOpenWith=default\r\n");
    WindowProgram program(user_);
    auto window = open_window(program);
    play(*window);
    pick(path("exported"));
    answer_menu(2);  // Save, then the first template
    window->press(control::kSave);
    window->timer_tick();
    const std::string written = path("exported.html");
    ASSERT_TRUE(std::filesystem::exists(written));
    // The body ends with R1C1;R1C2;, which the first two cells of the board fill as 5 and 3.
    EXPECT_TRUE(contents(written).ends_with("</p>53\r\n"));
    // The export dialog's filter comes from the Extension line of the options file.
    EXPECT_EQ(file_requests_.back().filter_1252, "Grid page|*.html");
    EXPECT_EQ(program.settings().read_text("Settings", "CurExportDir"),
              folder_.path().string() + "/");
    EXPECT_EQ(opened_, (std::vector<std::string>{"file://" + written}));
}

// The same puzzle is pasted in two text forms: framed with rules and bars, and a "Grid 01" header
// followed by nine lines of digits with '0' for empty cells. Each must paste into play mode with
// the givens kept and the full solution in ORG.
TEST_F(MainWindowFilesTest, PastedPuzzlesArePlayableAfterComplete) {
    std::string framed;
    for (int row = 0; row < 9; ++row) {
        // A rule line opens each band of three rows, a bar opens each box of three columns, and a
        // bar and CR LF end every row.
        if (row % 3 == 0) framed += "+---+---+---+\r\n";
        for (int column = 0; column < 9; ++column) {
            if (column % 3 == 0) framed += '|';
            framed += test_support::kUniquePuzzle[static_cast<std::size_t>(row * 9 + column)];
        }
        framed += "|\r\n";
    }
    framed += "+---+---+---+\r\n";
    std::string euler = "Grid 01\n";
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const char c = test_support::kUniquePuzzle[static_cast<std::size_t>(row * 9 + column)];
            euler += c == '.' ? '0' : c;
        }
        euler += '\n';
    }
    WindowProgram program(user_);
    auto window = open_window(program);
    for (const std::string& text : {framed, euler}) {
        SCOPED_TRACE(text);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
        window->press(control::kPaste);
        ASSERT_TRUE(wait_idle(*window));
        EXPECT_FALSE(window->edit_mode());
        EXPECT_EQ(window->board().count_givens(), 30);
        for (int k = 1; k <= board::kCells; ++k)
            EXPECT_EQ(window->board().puzzle().ORG[k],
                      test_support::kUniqueSolution[static_cast<std::size_t>(k - 1)] - '0');
    }
    EXPECT_TRUE(messages_.empty());
}

// CopyFormat "0" copies one line of 81 characters plus CR LF. Ctrl+C on a cell always copies the
// framed form. An unknown format is rewritten to an empty value, and Copy then gives the framed
// form too.
TEST_F(MainWindowFilesTest, CopyFollowsCopyFormatAndRewritesABadOne) {
    WindowProgram program(user_);
    auto window = open_window(program);
    play(*window);
    program.settings().write("Settings", "CopyFormat", "0");
    QTest::mouseClick(window->controls().button(control::kCopy), Qt::LeftButton);
    const QString line = QGuiApplication::clipboard()->text();
    EXPECT_EQ(line.trimmed().size(), 81);  // the line and its CR LF
    EXPECT_TRUE(line.startsWith(QStringLiteral("534")));
    // Ctrl+C on a cell is the board's copy: the framed form.
    window->board().FocusCell(1, true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("+---+---+---+")));
    program.settings().write("Settings", "CopyFormat", "xml");
    window->press(control::kCopy);
    // The default "gone" tells an absent key apart from one that was written as empty.
    EXPECT_EQ(program.settings().read_text("Settings", "CopyFormat", "gone"), "");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("+---+---+---+")));
}

// Digits, colour marks, removed candidates, strike-outs, the time and the file name set in one run
// must all be back when a new program opens. The inner scope ends the first window and program
// before the second one starts.
TEST_F(MainWindowFilesTest, TheWorkingPuzzleSurvivesARestart) {
    board::VAL val{};
    board::PUZZLE puzzle{};
    board::STRIKEOUTS strikeouts{};
    {
        WindowProgram program(user_);
        auto window = open_window(program);
        play(*window);
        save_as(*window, path("kept.sdk"));
        board::Board& board = window->board();
        board.FocusCell(4, true);
        board.ColourMark(board::selector::kCurrent, 255);
        board.CandidateCommand(board::selector::kCurrent, 6, board::candidate_command::kRemove);
        board.SetStrikeOut(7, true);
        val_of(*window).DWTIME = 4321;
        val = board.val();
        puzzle = board.puzzle();
        strikeouts = board.strikeouts();
        // Clicking Close is what stores the working puzzle for the next run.
        QTest::mouseClick(window->controls().button(control::kClose), Qt::LeftButton);
    }
    WindowProgram program(user_);
    auto window = open_window(program);
    const board::Board& board = window->board();
    EXPECT_EQ(board.val().V, val.V);
    EXPECT_EQ(board.puzzle().CURTIP, puzzle.CURTIP);
    EXPECT_EQ(board.puzzle().COLOR, puzzle.COLOR);
    EXPECT_EQ(board.puzzle().COLOR[4], 255);
    EXPECT_EQ(board.strikeouts().CUR, strikeouts.CUR);
    // The clock may have run on before closing, so the time is at least what was set.
    EXPECT_GE(board.val().DWTIME, 4321);
    EXPECT_EQ(board::field_text(board.puzzle().FILENAME), "kept.sdk");
    EXPECT_EQ(program.settings().read_text("Settings", "CurFilename"), "kept.sdk");
}

// The first run leaves a working puzzle that has a 6 in cell 4, which the saved file lacks. A file
// named on the command line replaces that puzzle; a missing or cut one keeps it and shows one
// error message. Cell 1 is 5 in both puzzles, so it holds in every case.
TEST_F(MainWindowFilesTest, TheStartUpFileOpensOverTheWorkingPuzzle) {
    std::string text_file = "Sunday\r\n";
    text_file += test_support::kUniquePuzzle;
    write_file(path("start.txt"), text_file);
    {
        WindowProgram program(user_);
        auto window = open_window(program);
        play(*window);
        save_as(*window, path("start.sdk"));
        window->board().FocusCell(4, true);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_6);
        QTest::mouseClick(window->controls().button(control::kClose), Qt::LeftButton);
    }
    const std::string saved = contents(path("start.sdk"));
    struct Case {
        std::string argument;
        int digit_4;  // 6 only in the working puzzle
        bool error;
    };
    for (const Case& c : std::vector<Case>{{path("start.sdk"), 0, false},
                                           {path("start.txt"), 0, false},
                                           {path("missing.sdk"), 6, true},
                                           {path("cut.sdk"), 6, true}}) {
        SCOPED_TRACE(c.argument);
        // The cut file, its first 120 bytes, is written anew on every round.
        write_file(path("cut.sdk"), saved.substr(0, 120));
        messages_.clear();
        WindowProgram program(user_, {c.argument});
        auto window = open_window(program);
        ASSERT_TRUE(wait_idle(*window));
        EXPECT_EQ(board::digit_of(window->board().val(), 1), 5);
        EXPECT_EQ(board::digit_of(window->board().val(), 4), c.digit_4);
        EXPECT_FALSE(window->edit_mode());
        EXPECT_EQ(message_texts().size(), c.error ? 1u : 0u);
        // Closing leaves the working puzzle as this run left it: with the 6.
        window->board().FocusCell(4, true);
        if (board::digit_of(window->board().val(), 4) != 6)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_6);
        QTest::mouseClick(window->controls().button(control::kClose), Qt::LeftButton);
    }
}

}  // namespace
}  // namespace app::window
