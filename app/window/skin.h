// The skins of the main window: the colours of the progress bar, the time
// display and the popup menus for each `Background` setting, and the
// window's background, drawn in code for each skin.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <string_view>

#include "runtime/menu_builder.h"

namespace app::window {

enum class SkinKind { Blue, DarkBlue, Brown, Grey };

struct SkinColours {
    QColor display_background;  // ?LOC:PROGRESS and ?TIMEUSED
    QColor progress_bar;
    QColor menu_background;
    QColor text;  // labels drawn on the skin itself
};

// "~blue.gif", "~index_15.gif", "~backgrn2.bmp"; anything else is grey.
SkinKind skin_of(std::string_view background);
SkinColours skin_colours(SkinKind skin);

// The popup menus keep the desktop's look (its palette, dark or light) while
// the desktop's style is on; only the classic look paints them in the skin.
runtime::MenuLook popup_menu_look(SkinKind skin);

// Fills `area` with the skin's background.
void paint_skin(QPainter& painter, const QRect& area, SkinKind skin);

}  // namespace app::window
