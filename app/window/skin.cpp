/*
 * Popup menus get the skin's menu colour only while the desktop style is off.
 */
#include "app/window/skin.h"

#include "runtime/desktop_style.h"

namespace app::window {

runtime::MenuLook popup_menu_look(SkinKind skin) {
    runtime::MenuLook look;
    if (!runtime::desktop_style_active()) look.background = skin_colours(skin).menu_background;
    return look;
}

}  // namespace app::window
