// The print menu, the print queue and the reports as the window shows them in
// the preview; the preview's PDFs and picture go to the screenshot folder.
#include <QApplication>
#include <QPageSize>
#include <QProcess>
#include <QWindow>

#include "dialogs/queue_report.h"
#include "runtime/print_preview.h"
#include "runtime/printer_choice.h"
#include "runtime/report_painter.h"
#include "tests/app/solver_fixtures.h"
#include "tests/app/window/window_fixture.h"

namespace {

using app::window::MainWindow;
namespace control = app::window::control;
using test_support::WindowProgram;

// Items of the print menu.
enum Item { kPrint = 1, kPrintSolution, kAdd, kPrintQueue, kPrintQueueSolutions, kReset };

// What the preview showed each time it opened.
struct ShownPreview {
    // Number of pages in the report at the moment the preview opened; stays 0 when the hook sees
    // an empty report.
    std::size_t pages = 0;
    // The preview's page layout, checked against values such as {1, 1} for one page, {2, 1} for
    // two and {4, 2} for six.
    runtime::PreviewArrangement arrangement;
    // Text of the last text item on the last page, where the queue report carries its page marker
    // such as "< 3 >"; left empty when the report has no pages.
    std::string last_footer;
    // Whether the window that holds the preview carried the stay-on-top flag while the preview was
    // open.
    bool on_top = false;
};

// Converts the PDF at `path` to text with pdftotext. "-layout" keeps each printed line on one text
// line, which searches such as "P R P   A" depend on, and "-" sends the text to standard output. A
// missing tool or a timeout is only flagged, and whatever output there is gets returned, possibly
// empty.
std::string pdf_text(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(process.waitForFinished()) << "pdftotext (poppler-utils) is needed";
    return process.readAllStandardOutput().toStdString();
}

// Replaces the program's print preview and printer dialog through the runtime hooks. Each print
// then records a ShownPreview instead of waiting for a person, and the test decides whether the
// printer dialog is accepted.
class MainWindowPrintingTest : public test_support::WindowTest {
  protected:
    MainWindowPrintingTest() {
        // The PDFs and pictures that tests save from the preview go into this folder, so it must
        // exist before the first save.
        QDir().mkpath(REDIZI_SCREENSHOT_DIR);
        runtime::set_print_preview_user([this](runtime::PrintPreview& preview) {
            ShownPreview shown;
            shown.pages = preview.report().pages.size();
            shown.arrangement = preview.arrangement();
            // Guards pages.back(); the footer is taken as the last text of the last page, which
            // assumes that page has at least one text.
            if (!preview.report().pages.empty()) {
                const auto& texts = preview.report().pages.back().texts;
                shown.last_footer = texts.back().text;
            }
            // The preview's parent widget must exist here; its native window flags tell whether
            // stay-on-top was switched off for printing.
            QWindow* native = preview.parentWidget()->windowHandle();
            shown.on_top = native->flags().testFlag(Qt::WindowStaysOnTopHint);
            previews_.push_back(shown);
            // Runs after the record is pushed, so a test that saves or grabs the preview still
            // finds it counted in previews_.
            if (look_at_preview_) look_at_preview_(preview);
        });
        // Counts every request for a printer and answers with printer_accepted_; false makes the
        // print cancel before any preview opens.
        runtime::set_printer_chooser([this](QPrinter&) {
            ++printer_dialogs_;
            return printer_accepted_;
        });
    }
    // Empty hooks put the defaults back, so no later test calls into this destroyed object.
    ~MainWindowPrintingTest() override {
        runtime::set_print_preview_user({});
        runtime::set_printer_chooser({});
    }

    // A played puzzle: its givens, its solution known.
    void play(MainWindow& window) {
        // Pastes the unique puzzle in edit mode; Ok then completes it and switches to play mode,
        // which the last assertion checks.
        ASSERT_EQ(window.board().ParseText(test_support::kUniquePuzzle, true), 1);
        ASSERT_TRUE(wait_idle(window));
        window.press(control::kOk);
        ASSERT_TRUE(wait_idle(window));
        ASSERT_FALSE(window.edit_mode());
    }

    // The print button clicked and `item` chosen from its menu.
    void print_menu(MainWindow& window, int item) {
        // The answer is set before the click, since the click opens the menu that consumes it;
        // timer_tick then runs the choice, which the window handles deferred.
        answer_menu(item);
        QTest::mouseClick(window.controls().button(control::kPrint), Qt::LeftButton);
        window.timer_tick();
    }

    void add_by_key(MainWindow& window, int times) {
        // Shortcuts answer in the active window only.
        window.activateWindow();
        // Waits until the window is really active, otherwise the Ctrl+Q presses below could be
        // lost.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Each Ctrl+Q adds the current puzzle to the print queue once.
        for (int i = 0; i < times; ++i) QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    }

    WindowProgram program_{user_};
    std::vector<ShownPreview> previews_;
    // Optional extra step run on each preview, used to save PDFs and pictures while the preview is
    // still open.
    std::function<void(runtime::PrintPreview&)> look_at_preview_;
    int printer_dialogs_ = 0;
    // Answer given by the printer chooser; true by default so keyboard prints reach the preview.
    bool printer_accepted_ = true;
};

// Printing the puzzle alone fits one page; with its solution it makes two pages, laid out as {2,
// 1}.
TEST_F(MainWindowPrintingTest, PuzzleAloneOnePageAcrossWithTheSolutionTwo) {
    auto window = open_window(program_);
    play(*window);
    print_menu(*window, kPrint);
    print_menu(*window, kPrintSolution);
    ASSERT_EQ(previews_.size(), 2u);
    EXPECT_EQ(previews_[0].pages, 1u);
    EXPECT_EQ(previews_[0].arrangement, (runtime::PreviewArrangement{1, 1}));
    EXPECT_EQ(previews_[1].pages, 2u);
    EXPECT_EQ(previews_[1].arrangement, (runtime::PreviewArrangement{2, 1}));
    EXPECT_EQ(printer_dialogs_, 0);  // the mouse uses the current printer
}

// MaxPrintPages is read at every addition. With 1, the eight Ctrl+Q presses leave six entries, one
// page. After raising it to 3, seven more make 13 entries, which need three pages of puzzles and
// three of solutions, six in all.
TEST_F(MainWindowPrintingTest, QueueKeepsSixPerPrintPageReadAtEveryAddition) {
    auto window = open_window(program_);
    play(*window);
    // Written before the additions, since the limit is applied while adding, not while printing.
    program_.settings().write("Options", "MaxPrintPages", "1");
    add_by_key(*window, 8);
    print_menu(*window, kPrintQueue);
    ASSERT_EQ(previews_.size(), 1u);
    EXPECT_EQ(previews_[0].pages, 1u);

    program_.settings().write("Options", "MaxPrintPages", "3");
    add_by_key(*window, 7);  // 13 entries
    print_menu(*window, kPrintQueueSolutions);
    ASSERT_EQ(previews_.size(), 2u);
    EXPECT_EQ(previews_[1].pages, 6u);
    EXPECT_EQ(previews_[1].arrangement, (runtime::PreviewArrangement{4, 2}));
    // The page marker of the last page opens the footer: 13 entries at six per page give three
    // queue pages.
    EXPECT_EQ(previews_[1].last_footer.substr(0, 8), "< 3 >   ");

    // Out of range: taken as 1 and written back; the oldest go.
    program_.settings().write("Options", "MaxPrintPages", "0");
    // Adding with the limit at 0 takes it as 1, writes 1 back to the settings and trims the queue
    // to one page of six.
    print_menu(*window, kAdd);
    EXPECT_EQ(program_.settings().read_text("Options", "MaxPrintPages"), "1");
    print_menu(*window, kPrintQueue);
    EXPECT_EQ(previews_.back().pages, 1u);
    // A single page shows no page marker.
    EXPECT_NE(previews_.back().last_footer.substr(0, 2), "< ");  // the date alone

    print_menu(*window, kReset);
    print_menu(*window, kPrintQueue);  // greyed: an empty queue prints nothing
    // Still three previews: the greyed item opened none.
    EXPECT_EQ(previews_.size(), 3u);
}

// Ctrl+P opens the same print menu but, unlike the mouse, asks for a printer first; a refused
// printer means no preview.
TEST_F(MainWindowPrintingTest, CtrlPAsksForThePrinterAndCancellingCancels) {
    auto window = open_window(program_);
    play(*window);
    printer_accepted_ = false;
    // The menu answer is given before the key, as with the mouse.
    answer_menu(kPrint);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    window->timer_tick();
    EXPECT_EQ(printer_dialogs_, 1);
    EXPECT_TRUE(previews_.empty());

    printer_accepted_ = true;
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    window->timer_tick();
    EXPECT_EQ(printer_dialogs_, 2);
    EXPECT_EQ(previews_.size(), 1u);

    // Choosing nothing, or adding to the queue, asks for no printer.
    for (const int item : {0, static_cast<int>(kAdd)}) {
        answer_menu(item);
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        window->timer_tick();
    }
    EXPECT_EQ(printer_dialogs_, 2);
    // Printing the queue asks for a printer as well: the third request and the second preview.
    answer_menu(kPrintQueue);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    window->timer_tick();
    EXPECT_EQ(printer_dialogs_, 3);
    EXPECT_EQ(previews_.size(), 2u);
}

// While the preview is open, stay-on-top is switched off for the window that holds it, and it is
// back on for the main window afterwards. The preview's Maximize setting is written as Yes, kept
// when it is No, and an empty value becomes Yes again.
TEST_F(MainWindowPrintingTest, StayOnTopIsOffWhilePrintingAndThePreviewOpensMaximised) {
    auto window = open_window(program_);
    play(*window);
    // Turns stay-on-top on, as the next assertion confirms.
    window->press(control::kStayOnTop);
    ASSERT_TRUE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    print_menu(*window, kPrint);
    ASSERT_EQ(previews_.size(), 1u);
    EXPECT_FALSE(previews_[0].on_top);
    EXPECT_TRUE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(program_.settings().read_text("_PreviewWindow_", "Maximize"), "Yes");

    program_.settings().write("_PreviewWindow_", "Maximize", "No");
    print_menu(*window, kPrint);
    EXPECT_EQ(program_.settings().read_text("_PreviewWindow_", "Maximize"), "No");
    program_.settings().write("_PreviewWindow_", "Maximize", "");
    print_menu(*window, kPrint);
    EXPECT_EQ(program_.settings().read_text("_PreviewWindow_", "Maximize"), "Yes");
}

// The queue entry's label comes from the bracketed part of the window caption, here Edit, and
// appears in the queue PDF on a line of its own.
TEST_F(MainWindowPrintingTest, QueueLabelIsTheCaptionsBracketedText) {
    auto window = open_window(program_);
    ASSERT_TRUE(window->edit_mode());  // "ReDiZi - Quorbel  [ Edit ]"
    add_by_key(*window, 1);
    QString pdf;
    // pdf is set only inside the hook, so an empty path at the check below means no preview
    // opened.
    look_at_preview_ = [&pdf](runtime::PrintPreview& preview) {
        pdf = QStringLiteral(REDIZI_SCREENSHOT_DIR "/label.pdf");
        ASSERT_TRUE(preview.save_pdf(pdf));
    };
    print_menu(*window, kPrintQueue);
    ASSERT_FALSE(pdf.isEmpty());
    const std::string text = pdf_text(pdf);
    // With -layout the label sits alone on its line, one space in.
    EXPECT_NE(text.find("\n Edit\n"), std::string::npos) << text;
    // The header alone names the program.
    EXPECT_EQ(text.find("ReDiZi"), text.rfind("ReDiZi"));
}

// The pictures to look at: a puzzle in letters with candidates, marked givens
// and a conflict, with its solution; a 13-entry queue with solutions; on A4
// and on Letter. The texts of the PDFs are checked here.
TEST_F(MainWindowPrintingTest, PdfsOfBothReportsOnA4AndLetter) {
    auto window = open_window(program_);
    play(*window);
    // Focuses cell 3 in play mode; the digit typed next repeats one already in that row, giving
    // the conflict seen in the PDFs.
    window->board().FocusCell(3, true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);  // 5 is in the row already
    ASSERT_TRUE(wait_idle(*window));
    // Turns on the candidates shown in the grid.
    QTest::mouseClick(window->controls().check_box(control::kShowTip), Qt::LeftButton);
    // Nine letters replace the digits 1 to 9; a valid set is expected to return 0.
    ASSERT_EQ(window->board().SetSymbols("WORDPLAYS"), 0);
    window->board().SetLetterMode(true);
    // A thicker line setting, read when the report is painted.
    program_.settings().write("Options", "LineThickness", "3");

    // Sets look_at_preview_ for the next print only. The preview is saved as an A4 and a Letter
    // PDF, then shown at 1000 by 700 and grabbed as a picture.
    const auto save_both = [this](const char* name) {
        look_at_preview_ = [name](runtime::PrintPreview& preview) {
            for (const auto& [paper, suffix] :
                 {std::pair{QPageSize::A4, "a4"}, std::pair{QPageSize::Letter, "letter"}}) {
                // The paper changes before each save, so each file gets its own page size.
                preview.set_paper(QPageSize(paper));
                ASSERT_TRUE(preview.save_pdf(
                    QStringLiteral(REDIZI_SCREENSHOT_DIR "/%1_%2.pdf").arg(name, suffix)));
            }
            preview.resize(1000, 700);
            preview.show();
            // grab() needs the widget laid out and exposed, hence the wait.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
            EXPECT_TRUE(preview.grab().save(
                QStringLiteral(REDIZI_SCREENSHOT_DIR "/print_preview_%1.png").arg(name)));
            preview.hide();
        };
    };
    // The hook must be in place before the print that opens the preview.
    save_both("puzzle");
    print_menu(*window, kPrintSolution);

    program_.settings().write("Options", "MaxPrintPages", "3");
    // With MaxPrintPages at 3, all 13 additions stay, filling three pages of six.
    add_by_key(*window, 13);
    save_both("queue");
    print_menu(*window, kPrintQueueSolutions);
    ASSERT_EQ(previews_.size(), 2u);

    for (const char* paper : {"a4", "letter"}) {
        const std::string puzzle =
            pdf_text(QStringLiteral(REDIZI_SCREENSHOT_DIR "/puzzle_%1.pdf").arg(paper));
        // Letters in the grid: 5 3, the 5 typed into cell 3, 7.
        EXPECT_NE(puzzle.find("P R P   A"), std::string::npos) << paper;
        EXPECT_NE(puzzle.find("http://www.example.org/redizi"), std::string::npos);
        const std::string queue =
            pdf_text(QStringLiteral(REDIZI_SCREENSHOT_DIR "/queue_%1.pdf").arg(paper));
        // Each of the three page markers appears in the queue PDF on both papers.
        for (const char* footer : {"< 1 >", "< 2 >", "< 3 >"})
            EXPECT_NE(queue.find(footer), std::string::npos) << paper << footer;
    }
}

// The queue band, starting at kBandTop, must leave 5 mm at the bottom and 10 mm across. Letter,
// 279.4 mm tall against A4's 297 mm, sets the tighter height limit of 274.4 mm.
TEST(QueueBand, FitsA4AndLetterBelowTheHeader) {
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        const QSizeF size = QPageSize(paper).size(QPageSize::Millimeter);
        EXPECT_LE(runtime::kBandTop + dialogs::kQueueBandHeight, size.height() - 5);
        EXPECT_LE(dialogs::kQueueBandWidth, size.width() - 10);
    }
}

}  // namespace
