/*
 * Checks PrintPreview on small generated reports: the arrangement it picks, that each page is
 * shown as an upright pixmap, that print() sends every page to a PDF printer carrying the report's
 * title and the creator name, and that set_paper changes the paper used by save_pdf. The PDFs are
 * read back with the external pdfinfo tool, whose output is matched line by line.
 */
#include "runtime/print_preview.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace runtime {
namespace {

// Each page holds one line from (0,0) to (100,100) with width 1, on a band 100 wide, so every page
// has something to draw.
Report pages(int count, int across) {
    Report report;
    report.title = "Title";
    report.band_width = 100;
    for (int i = 0; i < count; ++i) {
        ReportPage page;
        page.lines.push_back({0, 0, 100, 100, 1});
        report.pages.push_back(page);
    }
    // A value of 0 leaves the arrangement to the page count, as the cases with 0 show: 4 pages
    // give {3, 2}, the same as preview_arrangement(4).
    report.pages_across = across;
    return report;
}

// Captions passed to the preview for its print, save and close controls.
const PreviewTexts kTexts{"Print...", "Save...", "Close"};

struct ArrangementCase {
    int pages;
    int across;
    PreviewArrangement arrangement;
};

class PreviewPages : public testing::TestWithParam<ArrangementCase> {};

// A non-zero across gives that many columns, so 2 pages with 2 across give {2, 1}.
TEST_P(PreviewPages, AGivenNumberAcrossOrTheArrangementForTheirNumber) {
    const Report report = pages(GetParam().pages, GetParam().across);
    QPrinter printer;
    PrintPreview preview(report, printer, kTexts);
    EXPECT_EQ(preview.arrangement(), GetParam().arrangement);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    // Every page shown, upright like its paper.
    const QList<QLabel*> shown = preview.findChildren<QLabel*>();
    // The test counts on the shown pages being the preview's only labels.
    ASSERT_EQ(shown.size(), GetParam().pages);
    for (const QLabel* page : shown) {
        const QPixmap pixmap = page->pixmap();
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_GT(pixmap.height(), pixmap.width());
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PreviewPages,
                         testing::Values(ArrangementCase{1, 1, {1, 1}},
                                         ArrangementCase{2, 2, {2, 1}},
                                         ArrangementCase{4, 0, {3, 2}},
                                         ArrangementCase{6, 0, {4, 2}}));

TEST(PrintPreview, PrintSendsEveryPageToThePrinter) {
    QTemporaryDir folder;
    const Report report = pages(3, 0);
    QPrinter printer;
    // Printing to a PDF file lets the printed job be checked without a real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("printed.pdf"));
    PrintPreview preview(report, printer, kTexts);
    ASSERT_TRUE(preview.print());
    QProcess info;
    // waitForFinished returns false when pdfinfo cannot be started, which the message below
    // explains.
    info.start("pdfinfo", {folder.filePath("printed.pdf")});
    ASSERT_TRUE(info.waitForFinished()) << "pdfinfo (poppler-utils) is needed";
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    // The report has three pages, so the PDF must have three.
    EXPECT_TRUE(facts.contains(QRegularExpression("Pages:\\s+3\\n"))) << facts.toStdString();
    // The job carries the report's title (a printer's queue shows it).
    EXPECT_TRUE(facts.contains(QRegularExpression("Title:\\s+Title\\n"))) << facts.toStdString();
    // The creator is a fixed name that does not come from the report.
    EXPECT_TRUE(facts.contains(QRegularExpression("Creator:\\s+ReDiZi\\n"))) << facts.toStdString();
}

TEST(PrintPreview, AnotherPaperForThePdfAndThePages) {
    QTemporaryDir folder;
    const Report report = pages(1, 0);
    QPrinter printer;
    PrintPreview preview(report, printer, kTexts);
    // The paper is changed after construction, before saving.
    preview.set_paper(QPageSize(QPageSize::A5));
    const QString path = folder.filePath("a5.pdf");
    ASSERT_TRUE(preview.save_pdf(path));
    QProcess info;
    info.start("pdfinfo", {path});
    ASSERT_TRUE(info.waitForFinished());
    // pdfinfo names a known paper size in brackets after the size in points.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains("(A5)"));
}

}  // namespace
}  // namespace runtime
