/*
 * Tells whether a display server is named, meaning DISPLAY or WAYLAND_DISPLAY is set and not
 * empty, either from given values or from this process's environment.
 */
#include "utility/display_presence.h"

#include <cstdlib>

namespace utility {

bool display_named(const char* display, const char* wayland_display) {
    const auto is_set = [](const char* value) { return value != nullptr && value[0] != '\0'; };
    return is_set(display) || is_set(wayland_display);
}

bool display_named() {
    return display_named(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
}

}  // namespace utility
