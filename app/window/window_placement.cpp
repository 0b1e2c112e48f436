/*
 * Reads and writes the main window's stored position and size as numbers in the MainWindow
 * section. A placement comes back only when all four keys hold numbers and the size is positive;
 * writing skips a minimised window entirely.
 */
#include "app/window/window_placement.h"

#include <string>
#include <string_view>

#include "app/settings_keys.h"

namespace app::window {

namespace {

constexpr std::string_view kSection = "MainWindow";
constexpr std::string_view kClosedMaximized = "REDIZI,mainwindow";

std::optional<int> stored_number(const utility::Profile& settings, std::string_view key) {
    const std::optional<std::string> text = settings.find(kSection, key);
    // A missing key and an empty value both count as absent.
    if (!text || text->empty()) return std::nullopt;
    return profile_number(*text);
}

}  // namespace

std::optional<WindowPlacement> read_window_placement(const utility::Profile& settings) {
    const std::optional<int> x = stored_number(settings, "XPos");
    const std::optional<int> y = stored_number(settings, "YPos");
    const std::optional<int> width = stored_number(settings, "Width");
    const std::optional<int> height = stored_number(settings, "Height");
    // Width=0 or a missing YPos yields nothing, whatever the other keys hold.
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return WindowPlacement{*x, *y, *width, *height};
}

void write_window_placement(utility::Profile& settings, const ClosingWindow& window) {
    if (window.minimized) return;
    // A maximised close also sets Maximize=Yes in the separate section; the normal geometry is
    // written either way, so a restore has a size to go back to, and Minimize is always stored as
    // No.
    if (window.maximized) settings.write(kClosedMaximized, "Maximize", "Yes");
    settings.write(kSection, "XPos", std::to_string(window.normal.x));
    settings.write(kSection, "YPos", std::to_string(window.normal.y));
    settings.write(kSection, "Width", std::to_string(window.normal.width));
    settings.write(kSection, "Height", std::to_string(window.normal.height));
    settings.write(kSection, "Maximize", window.maximized ? "Yes" : "No");
    settings.write(kSection, "Minimize", "No");
}

}  // namespace app::window
