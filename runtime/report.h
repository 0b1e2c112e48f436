// A report as printing builds it: pages of lines and text boxes placed in
// millimetres inside a detail band, below a page header. Standard library
// only, so a report can be built and checked without a display; the painter
// (report_painter.h) puts it on paper, a PDF or the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace runtime {

// A line width w is w quarter millimetres; 0 is the thinnest line the
// device draws.
inline constexpr double kLineWidthUnit = 0.25;

struct ReportLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 0;

    bool operator==(const ReportLine&) const = default;
};

enum class TextAlign { Left, Centre };

// A transparent text box, its text centred vertically.
struct ReportText {
    double x = 0, y = 0, width = 0, height = 0;
    std::string text;  // Windows-1252
    std::string face;  // a face missing on the machine falls back to one installed
    int points = 10;
    int weight = 400;         // 100 thin ... 900 black
    std::int32_t colour = 0;  // red + 256 * green + 65536 * blue
    TextAlign align = TextAlign::Centre;

    bool operator==(const ReportText&) const = default;
};

struct ReportPage {
    std::vector<ReportLine> lines;
    std::vector<ReportText> texts;
};

struct Report {
    std::string title;    // Windows-1252: the document's name
    std::string header;   // Windows-1252: the page header's text
    std::string address;  // the site address the page header shows
    // The detail band, centred across the paper below the page header.
    double band_width = 0;
    double band_height = 0;
    std::vector<ReportPage> pages;
    // Pages side by side in the preview; 0: arranged by their number.
    int pages_across = 0;
};

}  // namespace runtime
