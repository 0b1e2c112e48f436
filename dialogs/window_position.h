// A window's position kept in the settings file under the window's own name
// (keys XPos and YPos, in window units).
#pragma once

#include <string_view>

#include "utility/profile.h"

class QWidget;

namespace dialogs {

// Moves the window to its stored position when one is stored and lies on a screen.
void restore_window_position(QWidget& window, const utility::Profile& settings,
                             std::string_view name);
void save_window_position(const QWidget& window, utility::Profile& settings, std::string_view name);

}  // namespace dialogs
