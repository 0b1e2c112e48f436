// The main window's position, size and state as the settings file keeps them
// (section MainWindow, in window units), and the mark of a window that was
// maximised when the program last closed (section REDIZI,mainwindow).
#pragma once

#include <optional>

#include "utility/profile.h"

namespace app::window {

struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The stored position and size; nothing when a key is missing or the size
// is not positive, so the window keeps its design size.
std::optional<WindowPlacement> read_window_placement(const utility::Profile& settings);

// What the window reports when it closes.
struct ClosingWindow {
    WindowPlacement normal;  // the position and size of the normal (restored) window
    bool maximized = false;
    bool minimized = false;
};

// Writes the closing window's state: a maximised window is marked for the
// next start and its normal position stored; a minimised one stores nothing,
// since it cannot report a position.
void write_window_placement(utility::Profile& settings, const ClosingWindow& window);

}  // namespace app::window
