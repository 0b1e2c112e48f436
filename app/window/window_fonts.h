// The fonts and sizes of the main window: the window font from the settings
// (the desktop's own interface font when the setting names a face that is not
// installed), window units in pixels, and the size of a first start.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "app/settings_keys.h"
#include "app/window/window_placement.h"

namespace app::window {

// The face and size of the settings when the face is installed, otherwise
// the desktop's interface font in its own size.
QFont window_font(const GlobalSettings& global);

// Window units: 1.5 logical pixels across, 1.625 down.
QSize units_to_pixels(int width_units, int height_units);
QRect placement_to_pixels(const WindowPlacement& placement);
WindowPlacement pixels_to_placement(const QRect& rect);
QSize design_window_size();
// The size of a window that has no stored placement on a screen with room
// `available`: about two thirds of its height, in the design's proportions,
// never smaller than the design size.
QSize first_start_window_size(const QRect& available);
int height_in_units(int pixels);

}  // namespace app::window
