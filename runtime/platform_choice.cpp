/*
 * Sets QT_QPA_PLATFORM to offscreen only when no display is named and the variable is unset or
 * empty.
 */
#include "runtime/platform_choice.h"

#include <cstdlib>

#include "utility/display_presence.h"

namespace runtime {

void select_offscreen_without_display() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!utility::display_named() && (platform == nullptr || platform[0] == '\0'))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace runtime
