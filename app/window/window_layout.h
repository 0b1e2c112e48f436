// Sizes of the main window in window units and the rule that decides how many
// marker buttons fit beside the board. Standard library only, so the rules
// are testable without a window.
#pragma once

namespace app::window {

// The window's design size and smallest size, in window units.
inline constexpr int kDesignWidthUnits = 328;
inline constexpr int kDesignHeightUnits = 205;
inline constexpr int kMinimumWidthUnits = 326;
inline constexpr int kMinimumHeightUnits = 204;

// How many of the eight hideable colour buttons (red to purple) the marker
// group shows at a height of `group_height` window units: all above 260, one
// less for every 10 units below that, none at 190 or less.
constexpr int shown_hideable_colours(int group_height) {
    if (group_height > 260) return 8;
    if (group_height <= 190) return 0;
    return (group_height - 190 + 9) / 10;
}

}  // namespace app::window
