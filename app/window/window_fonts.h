// The fonts and sizes of the main window: the window font from the settings
// (named explicitly, with a face every system here has when the setting names
// one that is not installed) and window units in pixels.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "app/settings_keys.h"
#include "app/window/window_placement.h"

namespace app::window {

inline constexpr const char* kFallbackFace = "DejaVu Sans";

QFont window_font(const GlobalSettings& global);

// Window units: 1.5 logical pixels across, 1.625 down.
QSize units_to_pixels(int width_units, int height_units);
QRect placement_to_pixels(const WindowPlacement& placement);
WindowPlacement pixels_to_placement(const QRect& rect);
QSize design_window_size();
int height_in_units(int pixels);

}  // namespace app::window
