/*
 * Derives the window's font from the settings and converts between window units and pixels, each
 * axis with its own conversion, including the starting size of a window that has no stored
 * placement.
 */
#include "app/window/window_fonts.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>

#include "app/window/window_layout.h"
#include "runtime/dialog_units.h"
#include "runtime/text_codec.h"

namespace app::window {

QFont window_font(const GlobalSettings& global) {
    const QString face = runtime::from_1252(global.font_face);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (QFontDatabase::hasFamily(face)) {
        font = QFont(face);
        // A stored size below 6 points falls back to 8; when the face is not installed the system
        // font keeps its own size.
        font.setPointSize(global.font_size >= 6 ? global.font_size : 8);
    }
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QSize units_to_pixels(int width_units, int height_units) {
    return runtime::units_to_pixels(QSize(width_units, height_units));
}

QRect placement_to_pixels(const WindowPlacement& placement) {
    return {runtime::units_to_pixels_across(placement.x),
            runtime::units_to_pixels_down(placement.y),
            runtime::units_to_pixels_across(placement.width),
            runtime::units_to_pixels_down(placement.height)};
}

WindowPlacement pixels_to_placement(const QRect& rect) {
    return {runtime::pixels_to_units_across(rect.x()), runtime::pixels_to_units_down(rect.y()),
            runtime::pixels_to_units_across(rect.width()),
            runtime::pixels_to_units_down(rect.height())};
}

QSize design_window_size() {
    return units_to_pixels(kDesignWidthUnits, kDesignHeightUnits);
}

QSize first_start_window_size(const QRect& available) {
    const QSize design = design_window_size();
    // Two thirds of the height, unless the width would not fit.
    const double scale = std::min(available.height() * 2.0 / 3.0 / design.height(),
                                  available.width() * 0.9 / design.width());
    // With a design of 400 by 300 pixels on a 1920 by 1080 area, heights give 720 / 300 = 2.4 and
    // widths 1728 / 400 = 4.32, so the window opens at 960 by 720; a scale of 1 or less keeps the
    // design size.
    if (scale <= 1.0) return design;
    return {static_cast<int>(std::lround(design.width() * scale)),
            static_cast<int>(std::lround(design.height() * scale))};
}

int height_in_units(int pixels) {
    return runtime::pixels_to_units_down(pixels);
}

}  // namespace app::window
