// The skins belong to the painter every window shares (dialogs/skin.h); the
// main window uses them under its own names.
#pragma once

#include "app/settings_keys.h"
#include "dialogs/skin.h"

namespace app::window {

using dialogs::paint_skin;
using dialogs::skin_colours;
using dialogs::skin_of;
using dialogs::SkinColours;
using dialogs::SkinKind;

// The skin settings of every window, from the program's global settings.
dialogs::SkinOptions skin_options_of(const GlobalSettings& global);

}  // namespace app::window
