// The skins belong to the painter every window shares (dialogs/skin.h); the
// main window uses them under its own names.
#pragma once

#include "app/settings_keys.h"
#include "dialogs/skin.h"

#include "runtime/menu_builder.h"

namespace app::window {

using dialogs::paint_skin;
using dialogs::skin_colours;
using dialogs::skin_of;
using dialogs::SkinColours;
using dialogs::SkinKind;

// The popup menus keep the desktop's look (its palette, dark or light) while
// the desktop's style is on; only the classic look paints them in the skin.
runtime::MenuLook popup_menu_look(SkinKind skin);

// The skin settings of every window, from the program's global settings.
dialogs::SkinOptions skin_options_of(const GlobalSettings& global);

}  // namespace app::window
