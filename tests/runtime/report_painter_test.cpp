/*
 * Renders report pages to images and PDFs and measures the results. Images are made at 254 dots an
 * inch, which is 10 dots a millimetre, so a length in millimetres is a pixel count divided by 10.
 * The tests check the font fallback list, line thickness for each width step, that a glyph is
 * centred in its box, the order of colour bytes, that long left-aligned text stays in its box, the
 * centring of the band across the paper, and the page count and size of saved PDFs. Positions are
 * found from band_left and kBandTop, the band's offsets on the paper.
 */
#include "runtime/report_painter.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "runtime/fallback_face.h"

namespace runtime {
namespace {

// 10 dots a millimetre: lengths read straight off the image.
constexpr double kDotsPerInch = 254;
// Must stay kDotsPerInch divided by 25.4; the pixel arithmetic below depends on the two agreeing.
constexpr double kDotsPerMm = 10;

// The band defaults to 100 mm wide and 100 mm high, so on A4 band_left is (210 − 100) / 2 = 55 mm.
Report one_page(ReportPage page, double band_width = 100) {
    Report report;
    report.header = "Header";
    report.address = "http://www.example.org/redizi";
    report.band_width = band_width;
    report.band_height = 100;
    report.pages.push_back(std::move(page));
    return report;
}

// Only pixels darker than 160 of 255 count, so faint anti-aliased edges do not widen a
// measurement.
bool is_ink(QRgb pixel) {
    return qGray(pixel) < 160;
}

// Dark pixels down the column at x (dots) between y0 and y1.
int ink_down(const QImage& image, int x, int y0, int y1) {
    // Counts dark pixels rather than a continuous run, so a thickness is the total of dark dots on
    // the column.
    int count = 0;
    for (int y = y0; y < y1; ++y) count += is_ink(image.pixel(x, y));
    return count;
}

// The ink's bounding box inside a rectangle (dots).
QRectF ink_box(const QImage& image, const QRect& area) {
    // The bounds start crossed, so an area with no ink gives a box of zero or negative width,
    // which the callers reject.
    int left = area.right(), right = area.left(), top = area.bottom(), bottom = area.top();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (is_ink(image.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Adding 1 to the right and bottom edges takes in the whole last pixel, so a single dark pixel
    // gives a box 1 wide.
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

TEST(ReportFonts, AMissingFaceFallsBackToTheInstalledOne) {
    // The requested family comes first, then the fallback; a blank name gives only the fallback,
    // and the fallback is not listed twice.
    EXPECT_EQ(report_font_families("MS Sans Serif"), (QStringList{"MS Sans Serif", kFallbackFace}));
    EXPECT_EQ(report_font_families("  "), QStringList{kFallbackFace});
    EXPECT_EQ(report_font_families(kFallbackFace), QStringList{kFallbackFace});
    QFont font;
    font.setFamilies(report_font_families("MS Sans Serif"));
    // Font resolution lands on the fallback only where the requested face is not installed.
    EXPECT_EQ(QFontInfo(font).family(), kFallbackFace);
}

struct WidthCase {
    int width;
    double low_mm, high_mm;  // the drawn thickness
};

class ReportLineWidths : public testing::TestWithParam<WidthCase> {};

// Widths 1 to 3 are expected at 0.25, 0.5 and 0.75 mm, each within a band of 0.15 mm, while 0
// gives the thinnest line the renderer draws, 0.05 to 0.2 mm.
TEST_P(ReportLineWidths, QuarterMillimetresAndTheThinnestLineForZero) {
    ReportPage page;
    page.lines.push_back({0, 50, 100, 50, GetParam().width});
    const Report report = one_page(page);
    const QImage image = report_page_image(report, 0, QPageSize(QPageSize::A4), kDotsPerInch);
    // The horizontal line runs at y 50 across the band; on A4 its middle is 55 + 50 = 105 mm, that
    // is column 1050.
    const int x = static_cast<int>((band_left(report, 210) + 50) * kDotsPerMm);
    const int y = static_cast<int>((kBandTop + 50) * kDotsPerMm);
    // The search covers 3 mm (30 dots) above and below the line; for width 2, about 5 dark dots
    // give 0.5 mm.
    const double thickness = ink_down(image, x, y - 30, y + 30) / kDotsPerMm;
    EXPECT_GE(thickness, GetParam().low_mm);
    EXPECT_LE(thickness, GetParam().high_mm);
}

INSTANTIATE_TEST_SUITE_P(Widths, ReportLineWidths,
                         testing::Values(WidthCase{0, 0.05, 0.2}, WidthCase{1, 0.2, 0.35},
                                         WidthCase{2, 0.45, 0.6}, WidthCase{3, 0.7, 0.85}));

struct CentringCase {
    const char* face;
    double box;
    int points;
};

class ReportTextCentring : public testing::TestWithParam<CentringCase> {};

TEST_P(ReportTextCentring, ASymbolSitsInTheMiddleOfItsBox) {
    const CentringCase& param = GetParam();
    ReportPage page;
    page.texts.push_back({20, 20, param.box, param.box, "8", param.face, param.points});
    const Report report = one_page(page);
    const QImage image = report_page_image(report, 0, QPageSize(QPageSize::A4), kDotsPerInch);
    const double left = band_left(report, 210) + 20;
    const double top = kBandTop + 20;
    // The text box starts 20 mm into the band and is box millimetres square, so the 12 mm case is
    // 120 by 120 dots.
    const QRect area(static_cast<int>(left * kDotsPerMm), static_cast<int>(top * kDotsPerMm),
                     static_cast<int>(param.box * kDotsPerMm),
                     static_cast<int>(param.box * kDotsPerMm));
    const QRectF ink = ink_box(image, area);
    ASSERT_GT(ink.width(), 0);
    // Inside its box, centred within a tenth of the box.
    EXPECT_TRUE(QRectF(area).contains(ink));
    const QPointF off = ink.center() - QRectF(area).center();
    EXPECT_LT(std::abs(off.x()), param.box * kDotsPerMm / 10) << off.x();
    EXPECT_LT(std::abs(off.y()), param.box * kDotsPerMm / 10) << off.y();
}

INSTANTIATE_TEST_SUITE_P(Boxes, ReportTextCentring,
                         testing::Values(CentringCase{"Arial", 12, 28},
                                         CentringCase{"DejaVu Sans", 6, 14},
                                         CentringCase{"MS Sans Serif", 6, 5}));

TEST(ReportPainter, ColourIsRedPlusGreenAndBlueShifted) {
    ReportPage page;
    ReportText text{20, 20, 12, 12, "8", "DejaVu Sans", 28};
    // The heaviest weight makes the strokes wide enough for enough pixels on the scanned column to
    // be fully coloured.
    text.weight = 900;
    // Colours are read as red plus green shifted 8 bits plus blue shifted 16 bits, so 0x0000FF
    // must come out red.
    text.colour = 0x0000FF;
    page.texts.push_back(text);
    const Report report = one_page(page);
    const QImage image = report_page_image(report, 0, QPageSize(QPageSize::A4), kDotsPerInch);
    // 26 mm is the middle of the 12 mm box placed at 20 mm, where the strokes of the "8" cross the
    // vertical scan.
    const QPoint centre(static_cast<int>((band_left(report, 210) + 26) * kDotsPerMm),
                        static_cast<int>((kBandTop + 26) * kDotsPerMm));
    int red = 0;
    for (int dy = -20; dy <= 20; ++dy) {
        const QColor pixel = image.pixelColor(centre + QPoint(0, dy));
        red += pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
    }
    EXPECT_GT(red, 5);
}

TEST(ReportPainter, LongLeftAlignedTextEndsInsideItsBox) {
    ReportPage page;
    // 80 'W's at 14 points are far wider than the 30 mm box.
    ReportText label{0, 0, 30, 6, std::string(80, 'W'), "DejaVu Sans", 14};
    label.align = TextAlign::Left;
    page.texts.push_back(label);
    const Report report = one_page(page);
    const QImage image = report_page_image(report, 0, QPageSize(QPageSize::A4), kDotsPerInch);
    const double left = band_left(report, 210);
    // The search area is 100 mm wide, so text running past its box would be found.
    const QRectF ink = ink_box(
        image, QRect(static_cast<int>(left * kDotsPerMm), static_cast<int>(kBandTop * kDotsPerMm),
                     static_cast<int>(100 * kDotsPerMm), static_cast<int>(6 * kDotsPerMm)));
    EXPECT_LE(ink.right(), (left + 30) * kDotsPerMm + 1);
    // More than 25 mm of ink shows that the text was drawn across its box rather than left out or
    // shrunk.
    EXPECT_GT(ink.width(), 25 * kDotsPerMm);
}

TEST(ReportPainter, BandCentredAcrossThePaper) {
    Report report = one_page({}, 152);
    // (210 − 152) / 2 = 29 mm on A4, and on letter (215.9 − 152) / 2 = 31.95 mm.
    EXPECT_DOUBLE_EQ(band_left(report, 210), 29);
    EXPECT_NEAR(band_left(report, 215.9), 31.95, 1e-9);
    report.band_width = 300;
    // A band wider than the paper starts at the paper's edge, not at a negative offset.
    EXPECT_EQ(band_left(report, 210), 0);
}

struct PdfCase {
    QPageSize::PageSizeId paper;
    const char* size_line;
};

class ReportPdf : public testing::TestWithParam<PdfCase> {};

TEST_P(ReportPdf, OneSheetAPageInThePapersSize) {
    QTemporaryDir folder;
    Report report = one_page({});
    // Two empty pages after the first make three, so three sheets are expected.
    report.pages.push_back({});
    report.pages.push_back({});
    const QString path = folder.filePath("report.pdf");
    ASSERT_TRUE(save_report_pdf(report, path, QPageSize(GetParam().paper)));
    QProcess info;
    info.start("pdfinfo", {path});
    ASSERT_TRUE(info.waitForFinished()) << "pdfinfo (poppler-utils) is needed";
    const QString output = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(output.contains(QRegularExpression("Pages:\\s+3\\n"))) << output.toStdString();
    EXPECT_TRUE(output.contains(GetParam().size_line)) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Papers, ReportPdf,
                         testing::Values(PdfCase{QPageSize::A4, "pts (A4)"},
                                         PdfCase{QPageSize::Letter, "612 x 792 pts (letter)"}));

TEST(ReportPdf, AFolderThatCannotBeWrittenIsAFailure) {
    // Saving to a folder that does not exist must report failure instead of succeeding.
    EXPECT_FALSE(
        save_report_pdf(one_page({}), "/nonexistent-folder/report.pdf", QPageSize(QPageSize::A4)));
}

}  // namespace
}  // namespace runtime
