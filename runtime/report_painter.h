// Puts a report on a paint device: paper through a printer, a PDF, or an
// image for the preview. The detail band is centred across the paper below
// the page header; fonts keep their point sizes on every device.
#pragma once

#include <QImage>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include "runtime/report.h"

class QPainter;
class QPagedPaintDevice;

namespace runtime {

// Where the page header starts and where the detail band starts, from the
// top of the paper, in millimetres.
inline constexpr double kHeaderTop = 10;
inline constexpr double kBandTop = 22;

// The faces a text box asks for: its own, then the fallback.
QStringList report_font_families(const std::string& face);

// The detail band's left edge on paper `paper_width` millimetres wide.
double band_left(const Report& report, double paper_width);

// Paints page `index` on `painter`, whose device is a sheet of `paper` (in
// millimetres) with its origin at the paper's corner.
void paint_report_page(QPainter& painter, const Report& report, int index, QSizeF paper);

// Every page on `device` (a printer or a PDF writer), one sheet each, from
// the paper's corner. False when the device cannot be painted on.
bool print_report(const Report& report, QPagedPaintDevice& device);

// Page `index` as an image at `dots_per_inch`, white paper.
QImage report_page_image(const Report& report, int index, const QPageSize& paper,
                         double dots_per_inch);

// The report as the bytes of a PDF file; empty when it cannot be made.
QByteArray report_pdf(const Report& report, const QPageSize& paper);

// The paper of the user's locale: Letter where the US measures are the norm,
// else A4.
QPageSize locale_paper();

// Writes the report as a PDF file at `path`; false when it cannot be written.
bool save_report_pdf(const Report& report, const QString& path, const QPageSize& paper);

}  // namespace runtime
