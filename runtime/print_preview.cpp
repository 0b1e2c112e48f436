/*
 * Builds a modal preview dialog: one framed QLabel per page in a grid, inside a scroll area, with
 * print, save and close buttons. Page images come from report_page_image and are rendered again
 * only when the width a page gets changes, on a resize or a new paper. Printing uses the printer
 * held by reference; PDF saving uses the preview's own paper size. show_print_preview hands the
 * dialog to a test function when one is set, instead of running exec.
 */
#include "runtime/print_preview.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "runtime/beep.h"
#include "runtime/choosers.h"
#include "runtime/report_painter.h"
#include "runtime/text_codec.h"

namespace runtime {

namespace {

// The gap between pages in pixels. show_pages also counts one gap per column and one per row, plus
// one more, when sizing pages.
constexpr int kSpacing = 12;
constexpr double kMillimetresPerInch = 25.4;
// Pages never get narrower than this many pixels, however small the window; the scroll area shows
// the rest.
constexpr int kSmallestPage = 60;
constexpr QSize kFirstSize(900, 700);

std::function<void(PrintPreview&)>& preview_user() {
    static std::function<void(PrintPreview&)> instance;
    return instance;
}

}  // namespace

// The report and the printer are kept by reference, so both must outlive the dialog. With
// pages_across set, the arrangement has that many columns and one row.
PrintPreview::PrintPreview(const Report& report, QPrinter& printer, const PreviewTexts& texts,
                           QWidget* parent)
    : QDialog(parent),
      report_(report),
      printer_(printer),
      paper_(printer.pageLayout().pageSize()),
      arrangement_(report.pages_across > 0
                       ? PreviewArrangement{report.pages_across, 1}
                       : preview_arrangement(static_cast<int>(report.pages.size()))) {
    setWindowTitle(from_1252(report.title));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* page_area = new QWidget;
    grid_ = new QGridLayout(page_area);
    grid_->setSpacing(kSpacing);
    for (int index = 0; index < static_cast<int>(report.pages.size()); ++index) {
        auto* page = new QLabel;
        page->setFrameShape(QFrame::Box);
        // Places each page at row index / columns and column index % columns. With 3 columns,
        // index 4 sits in row 1, column 1, so the grid wraps even when the arrangement says one
        // row.
        grid_->addWidget(page, index / arrangement_.columns, index % arrangement_.columns,
                         Qt::AlignCenter);
        pages_.push_back(page);
    }
    scroll_ = new QScrollArea;
    scroll_->setWidget(page_area);
    scroll_->setWidgetResizable(true);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto* buttons = new QDialogButtonBox;
    QPushButton* print_button =
        buttons->addButton(from_1252(texts.print), QDialogButtonBox::AcceptRole);
    QPushButton* save_button =
        buttons->addButton(from_1252(texts.save), QDialogButtonBox::ActionRole);
    QPushButton* close_button =
        buttons->addButton(from_1252(texts.close), QDialogButtonBox::RejectRole);
    // The dialog closes only after a successful print; a refused print beeps in print() and leaves
    // it open.
    connect(print_button, &QPushButton::clicked, this, [this] {
        if (print()) accept();
    });
    connect(save_button, &QPushButton::clicked, this, [this] { choose_pdf(); });
    connect(close_button, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_, 1);
    layout->addWidget(buttons);
    resize(kFirstSize);
}

void PrintPreview::set_paper(const QPageSize& paper) {
    paper_ = paper;
    // Resetting shown_width_ makes show_pages render again even when the page width stays the
    // same.
    shown_width_ = 0;
    show_pages();
}

bool PrintPreview::print() {
    // Full-page mode puts the painter's origin at the paper's corner, where the report's
    // millimetre positions start.
    printer_.setFullPage(true);
    // The print job's name in the queue, and the title of a printed PDF.
    printer_.setDocName(from_1252(report_.title));
    printer_.setCreator(QStringLiteral("ReDiZi"));
    if (print_report(report_, printer_)) return true;
    beep(Beep::Error);
    return false;
}

bool PrintPreview::save_pdf(const QString& path) {
    return save_report_pdf(report_, path, paper_);
}

void PrintPreview::choose_pdf() {
    FileRequest request;
    request.kind = FileRequest::Kind::Save;
    request.title_1252 = to_1252(windowTitle());
    request.filter_1252 = "PDF (*.pdf)|*.pdf";
    const std::optional<FileChoice> choice = choose_file(this, request);
    if (!choice) return;
    // The chosen path is decoded with the file-name encoding. ".pdf" is added when it is missing
    // in any case, so "report" becomes "report.pdf" while "A.PDF" stays as it is.
    QString path = QFile::decodeName(QByteArray::fromStdString(choice->path));
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
    if (!save_pdf(path)) beep(Beep::Error);
}

void PrintPreview::resizeEvent(QResizeEvent* event) {
    // The base handler runs first, so the viewport already has its new size when the pages are
    // sized.
    QDialog::resizeEvent(event);
    show_pages();
}

void PrintPreview::show_pages() {
    // Page images sized so that the arrangement's columns and rows fill the
    // visible area; more pages scroll.
    const QSize room = scroll_->viewport()->size();
    const QSizeF paper = paper_.size(QPageSize::Millimeter);
    const int columns = arrangement_.columns;
    const int rows = arrangement_.rows;
    // Pixels per column after the gaps. Example: 900 pixels wide with 3 columns gives (900 - 48) /
    // 3 = 284.
    const double across = (room.width() - kSpacing * (columns + 1)) / double(columns);
    const double down = (room.height() - kSpacing * (rows + 1)) / double(rows);
    // The width is the smaller of the column width and the row height turned into a width by the
    // paper's proportions. Example: A4 at 210 x 297 mm with 400 pixels per row gives about 282.8.
    const double width =
        std::max<double>(kSmallestPage, std::min(across, down * paper.width() / paper.height()));
    const int page_width = static_cast<int>(width);
    // Skips rendering while the whole-pixel width is unchanged, so most resize events redraw
    // nothing.
    if (page_width == shown_width_) return;
    shown_width_ = page_width;
    const double ratio = devicePixelRatioF();
    // Picks the resolution at which the paper's width fills page_width device pixels. Example: 284
    // pixels, ratio 1, A4 gives 284 * 25.4 / 210, about 34.35 dpi.
    const double dots_per_inch = page_width * ratio * kMillimetresPerInch / paper.width();
    for (int index = 0; index < static_cast<int>(pages_.size()); ++index) {
        QPixmap pixmap =
            QPixmap::fromImage(report_page_image(report_, index, paper_, dots_per_inch));
        // With the ratio set, a pixmap rendered at device resolution shows at page_width logical
        // pixels on high-density screens.
        pixmap.setDevicePixelRatio(ratio);
        pages_[static_cast<std::size_t>(index)]->setPixmap(pixmap);
    }
}

void show_print_preview(PrintPreview& preview, bool maximized) {
    // With a test function set, the dialog is neither maximised nor run.
    if (preview_user()) {
        preview_user()(preview);
        return;
    }
    if (maximized) preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}

void set_print_preview_user(std::function<void(PrintPreview&)> user) {
    preview_user() = std::move(user);
}

}  // namespace runtime
