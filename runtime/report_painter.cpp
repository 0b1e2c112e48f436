/*
 * Paints a Report onto any QPainter device. paint_report_page draws the page header and then the
 * page's lines and texts, offset by the band origin, with millimetres turned into device units by
 * Scale from the device's logical DPI. print_report steps a paged device through the pages;
 * report_page_image renders one page for the preview. The PDF functions set up a QPdfWriter with
 * zero margins and reuse print_report.
 */
#include "runtime/report_painter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "runtime/fallback_face.h"
#include "runtime/text_codec.h"

namespace runtime {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kHeaderPoints = 12;
constexpr int kAddressPoints = 8;
constexpr double kHeaderHeight = 7;
constexpr double kHeaderRule = 19;

// Millimetres to device units.
class Scale {
  public:
    // The horizontal logical DPI scales both axes. Example: 300 dpi gives about 11.81 dots per
    // millimetre.
    explicit Scale(const QPainter& painter)
        : dots_per_mm_(painter.device()->logicalDpiX() / kMillimetresPerInch) {}
    double operator()(double millimetres) const { return millimetres * dots_per_mm_; }
    QRectF rect(double x, double y, double width, double height) const {
        return {(*this)(x), (*this)(y), (*this)(width), (*this)(height)};
    }

  private:
    double dots_per_mm_;
};

// Red sits in the low byte. Example: 255 + 256 * 128 gives (255, 128, 0), an orange.
QColor colour_of(std::int32_t colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QFont font_of(const ReportText& text) {
    QFont font;
    font.setFamilies(report_font_families(text.face));
    font.setPointSizeF(text.points);
    // The weight is clamped into Qt's 1..1000 range, so weights outside it draw as thin or black
    // as Qt allows.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(text.weight, 1, 1000)));
    // Outlines as designed: the same shapes on paper, in a PDF and on screen.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void paint_line(QPainter& painter, const Scale& scale, const ReportLine& line, QPointF origin) {
    QPen pen(Qt::black);
    pen.setCapStyle(Qt::SquareCap);
    // Widths count quarter millimetres: width 2 is 0.5 mm, about 5.9 dots at 300 dpi. Width 0
    // gives a cosmetic pen, which stays the device's thinnest line whatever the scale.
    if (line.width > 0) {
        pen.setWidthF(scale(line.width * kLineWidthUnit));
    } else {
        pen.setWidthF(0);
        pen.setCosmetic(true);
    }
    painter.setPen(pen);
    // Line coordinates are relative to the origin passed in, the band's top-left corner, or the
    // paper's corner for the header rule.
    painter.drawLine(QPointF(scale(origin.x() + line.x1), scale(origin.y() + line.y1)),
                     QPointF(scale(origin.x() + line.x2), scale(origin.y() + line.y2)));
}

void paint_text(QPainter& painter, const Scale& scale, const ReportText& text, QPointF origin) {
    const QFont font = font_of(text);
    painter.setFont(font);
    painter.setPen(colour_of(text.colour));
    const QRectF box =
        scale.rect(origin.x() + text.x, origin.y() + text.y, text.width, text.height);
    QString shown = from_1252(text.text);
    // TextDontClip lets a centred text run past its box instead of being cut.
    int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
    if (text.align == TextAlign::Left) {
        // A text longer than its box ends in an ellipsis rather than running
        // into its neighbour.
        shown =
            QFontMetricsF(font, painter.device()).elidedText(shown, Qt::ElideRight, box.width());
        flags |= Qt::AlignLeft;
    } else {
        flags |= Qt::AlignHCenter;
    }
    painter.drawText(box, flags, shown);
}

void paint_header(QPainter& painter, const Scale& scale, const Report& report, double left) {
    const double width = report.band_width;
    // The page header: bold (700), black, left-aligned, across the band's width at kHeaderTop.
    ReportText header{left,          kHeaderTop, width, kHeaderHeight,  report.header, {},
                      kHeaderPoints, 700,        0,     TextAlign::Left};
    paint_text(painter, scale, header, {});
    // A default ReportText serves only to build the address font: 8 points in the fallback face.
    // The pen keeps the header's black.
    ReportText address;
    address.points = kAddressPoints;
    painter.setFont(font_of(address));
    painter.drawText(scale.rect(left, kHeaderTop, width, kHeaderHeight),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromStdString(report.address));
    // A hairline rule across the band at kHeaderRule millimetres, in paper coordinates.
    paint_line(painter, scale, {left, kHeaderRule, left + width, kHeaderRule, 0}, {});
}

}  // namespace

QStringList report_font_families(const std::string& face) {
    // An empty face, or the fallback face itself, gives the fallback alone. Any other face is
    // listed with the fallback behind it, which Qt uses when the face is not installed.
    const QString own = from_1252(face).trimmed();
    if (own.isEmpty() || own == QLatin1String(kFallbackFace))
        return {QString::fromLatin1(kFallbackFace)};
    return {own, QString::fromLatin1(kFallbackFace)};
}

double band_left(const Report& report, double paper_width) {
    // Centres the band on the paper, but never starts it left of the edge. Example: paper 210 mm
    // and band 180 mm give 15; a band wider than the paper gives 0.
    return std::max(0.0, (paper_width - report.band_width) / 2);
}

void paint_report_page(QPainter& painter, const Report& report, int index, QSizeF paper) {
    // An index outside the pages draws nothing, not even the header.
    if (index < 0 || index >= static_cast<int>(report.pages.size())) return;
    const Scale scale(painter);
    const double left = band_left(report, paper.width());
    // save and restore keep the caller's pen, font and render hints as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint_header(painter, scale, report, left);
    const ReportPage& page = report.pages[static_cast<std::size_t>(index)];
    const QPointF origin(left, kBandTop);
    for (const ReportLine& line : page.lines) paint_line(painter, scale, line, origin);
    for (const ReportText& text : page.texts) paint_text(painter, scale, text, origin);
    painter.restore();
}

bool print_report(const Report& report, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The full rect, margins included, gives the physical sheet, so the band is centred on the
    // paper itself.
    const QSizeF paper = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
    for (int index = 0; index < static_cast<int>(report.pages.size()); ++index) {
        // Each page after the first starts a new sheet; when newPage fails, the run stops and
        // reports failure.
        if (index > 0 && !device.newPage()) return false;
        paint_report_page(painter, report, index, paper);
    }
    // The result of end() becomes the result, so a device that fails while finishing reports
    // false.
    return painter.end();
}

QImage report_page_image(const Report& report, int index, const QPageSize& paper,
                         double dots_per_inch) {
    const QSizeF size = paper.size(QPageSize::Millimeter);
    const double dots_per_mm = dots_per_inch / kMillimetresPerInch;
    // Example: A4 at 34.35 dpi is 1.3524 dots per mm, so 210 x 297 mm becomes 284 x 402 pixels.
    QImage image(static_cast<int>(std::lround(size.width() * dots_per_mm)),
                 static_cast<int>(std::lround(size.height() * dots_per_mm)), QImage::Format_RGB32);
    // The image's dots per metre set its logical DPI, which Scale reads, so millimetres map onto
    // this image's pixels.
    const int dots_per_metre = static_cast<int>(std::lround(dots_per_mm * 1000));
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    // An RGB32 image starts with undefined contents, so it is filled with white paper first.
    image.fill(Qt::white);
    QPainter painter(&image);
    paint_report_page(painter, report, index, size);
    return image;
}

namespace {

bool write_pdf(const Report& report, QPdfWriter& writer, const QPageSize& paper) {
    writer.setTitle(from_1252(report.title));
    writer.setCreator(QStringLiteral("ReDiZi"));
    // Portrait with zero margins makes the page the whole sheet, which print_report measures with
    // fullRect.
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
    return print_report(report, writer);
}

}  // namespace

bool save_report_pdf(const Report& report, const QString& path, const QPageSize& paper) {
    QPdfWriter writer(path);
    return write_pdf(report, writer, paper);
}

QByteArray report_pdf(const Report& report, const QPageSize& paper) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        if (!write_pdf(report, writer, paper)) return {};
    }
    return bytes;
}

QPageSize locale_paper() {
    // Letter for the US customary measurement system, otherwise A4.
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

}  // namespace runtime
