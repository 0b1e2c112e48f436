// Printing: the print menu, adding the puzzle to the print queue, and the
// single-puzzle and queue reports shown in the print preview.
#include <QDate>
#include <QLocale>
#include <QPrinter>
#include <QTime>

#include "app/batch_run.h"
#include "app/puzzle_writer.h"
#include "app/window/main_window.h"
#include "app/window/print_menu.h"
#include "dialogs/book_report.h"
#include "dialogs/puzzle_report.h"
#include "dialogs/queue_report.h"
#include "dialogs/site_address.h"
#include "runtime/message_hook.h"
#include "runtime/print_preview.h"
#include "runtime/printer_choice.h"
#include "runtime/report_painter.h"
#include "runtime/text_codec.h"
#include "utility/atomic_file.h"

namespace app::window {

namespace {

// Today's date and the time in the desktop's short formats.
std::string date_line() {
    // The result is in the system locale's short formats, joined by " - " and converted to the
    // 1252 encoding that reports use.
    const QLocale locale = QLocale::system();
    return runtime::to_1252(locale.toString(QDate::currentDate(), QLocale::ShortFormat) +
                            QStringLiteral(" - ") +
                            locale.toString(QTime::currentTime(), QLocale::ShortFormat));
}

// Only the two known names pick a fixed size. Any other name, an empty one included, falls back to
// the locale's paper.
QPageSize paper_named(std::string_view name) {
    if (name == kPaperA4) return QPageSize(QPageSize::A4);
    if (name == kPaperLetter) return QPageSize(QPageSize::Letter);
    return runtime::locale_paper();
}

}  // namespace

void MainWindow::print_menu() {
    // The flag is read and cleared on every call, so only the one menu opened by the key asks for
    // a printer.
    const bool by_key = print_menu_by_key_;
    print_menu_by_key_ = false;
    const std::string menu =
        print_menu_text(services_.language, {edit_mode(), print_queue_.PrintQueueCount()});
    const runtime::MenuChoice choice =
        runtime::show_popup_menu(this, menu, menu_position(control::kPrint), menu_look());
    const PrintCommand command = print_command(choice.item);
    if (command == PrintCommand::None) return;
    // Opened with Ctrl+P, what prints asks for the printer first; cancelling
    // it cancels.
    const bool prints = command != PrintCommand::AddToQueue && command != PrintCommand::ClearQueue;
    if (by_key && prints && !runtime::choose_printer(this, printer())) return;
    switch (command) {
        case PrintCommand::Puzzle:
            print_puzzle(false);
            return;
        case PrintCommand::PuzzleWithSolution:
            print_puzzle(true);
            return;
        case PrintCommand::AddToQueue:
            add_to_print_queue();
            return;
        case PrintCommand::Queue:
            print_queue(false);
            return;
        case PrintCommand::QueueWithSolutions:
            print_queue(true);
            return;
        case PrintCommand::ClearQueue:
            print_queue_.PrintQueueClear();
            return;
        case PrintCommand::None:
            return;
    }
}

int MainWindow::add_to_print_queue() {
    // The queue label is built from the window title in 1252, and the entry is limited by the
    // maximum page count in the settings. The return value is PrintQueueAdd's result.
    const std::string caption = runtime::to_1252(windowTitle());
    return print_queue_.PrintQueueAdd(val_, puzzle_.ORG, dialogs::queue_label(caption),
                                      read_max_print_pages(services_.settings));
}

void MainWindow::print_puzzle(bool with_solution) {
    // The report carries the current blocks, symbols for the board's font, given marking, the
    // stored line thickness, and whether the solution is printed.
    const dialogs::PuzzlePrint print{val_,
                                     puzzle_,
                                     print_symbols(),
                                     switches_.mark_givens,
                                     read_line_thickness(services_.settings),
                                     with_solution};
    show_report(dialogs::puzzle_report(print, report_heading()));
}

void MainWindow::print_queue(bool with_solutions) {
    // An empty queue shows no preview at all.
    if (print_queue_.PrintQueueCount() == 0) return;
    show_report(dialogs::queue_report(print_queue_.entries(), print_symbols(), with_solutions,
                                      report_heading()));
}

dialogs::PrintSymbols MainWindow::print_symbols() const {
    return dialogs::print_symbols(val_, puzzle_, board_->FontName());
}

dialogs::ReportHeading MainWindow::report_heading() const {
    return {services_.language.GetLangText(dialogs::LangKey::Caption),
            std::string(dialogs::kHomePageAddress), date_line()};
}

void MainWindow::write_batch_book(const std::vector<dialogs::BookPuzzle>& puzzles) {
    std::string path = services_.options.output_file;
    while (!path.empty() && path.back() == ' ') path.pop_back();
    const QByteArray pdf =
        runtime::report_pdf(dialogs::book_report(puzzles, print_symbols(), report_heading()),
                            paper_named(book_paper(services_.options, services_.settings)));
    // The error message appears when the PDF came out empty or when replace_file_atomically
    // returns a true value. Either way the path is appended to kCreateError.
    if (pdf.isEmpty() ||
        utility::replace_file_atomically(path, std::string_view(pdf.constData(), pdf.size())))
        runtime::message(this, std::string(kCreateError) + path, runtime::MessageIcon::Error);
}

QPrinter& MainWindow::printer() {
    // The printer is created on first use and kept, so a printer chosen in choose_printer applies
    // to later previews.
    if (printer_ == nullptr) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void MainWindow::show_report(const runtime::Report& report) {
    const dialogs::LanguageModule& language = services_.language;
    const runtime::PreviewTexts texts{language.GetLangText(dialogs::LangKey::BtnPrint),
                                      language.GetLangText(dialogs::LangKey::BtnSave),
                                      language.GetLangText(dialogs::LangKey::BtnClose)};
    const bool maximized = preview_opens_maximized(services_.settings);
    // The preview must not open behind a window that stays on top.
    leave_top_most();
    {
        runtime::PrintPreview preview(report, printer(), texts, this);
        runtime::show_print_preview(preview, maximized);
    }
    if (stay_on_top_) set_stay_on_top(true);
}

}  // namespace app::window
