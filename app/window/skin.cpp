#include "app/window/skin.h"

#include <QLinearGradient>

#include "runtime/desktop_style.h"
#include "utility/ascii_case.h"

namespace app::window {

SkinKind skin_of(std::string_view background) {
    if (utility::equal_ignoring_ascii_case(background, "~blue.gif")) return SkinKind::Blue;
    if (utility::equal_ignoring_ascii_case(background, "~index_15.gif")) return SkinKind::DarkBlue;
    if (utility::equal_ignoring_ascii_case(background, "~backgrn2.bmp")) return SkinKind::Brown;
    return SkinKind::Grey;
}

SkinColours skin_colours(SkinKind skin) {
    switch (skin) {
        case SkinKind::Blue:
            return {QColor(102, 153, 255), QColor(0, 0, 128), QColor(102, 153, 255), Qt::white};
        case SkinKind::DarkBlue:
            return {QColor(138, 177, 228), QColor(0, 0, 128), QColor(102, 153, 255), Qt::white};
        case SkinKind::Brown:
            return {QColor(187, 85, 68), QColor(255, 255, 255), QColor(192, 96, 64), Qt::white};
        case SkinKind::Grey:
            break;
    }
    return {QColor(204, 204, 204), QColor(0, 0, 0), QColor(204, 204, 204), Qt::black};
}

runtime::MenuLook popup_menu_look(SkinKind skin) {
    runtime::MenuLook look;
    if (!runtime::desktop_style_active()) look.background = skin_colours(skin).menu_background;
    return look;
}

void paint_skin(QPainter& painter, const QRect& area, SkinKind skin) {
    // A soft diagonal gradient: our own stand-in for the skins' images.
    struct Stops {
        QColor light, dark;
    };
    const Stops stops = [skin]() -> Stops {
        switch (skin) {
            case SkinKind::Blue:
                return {QColor(126, 172, 255), QColor(60, 104, 214)};
            case SkinKind::DarkBlue:
                return {QColor(64, 96, 160), QColor(22, 40, 96)};
            case SkinKind::Brown:
                return {QColor(198, 108, 86), QColor(128, 52, 38)};
            case SkinKind::Grey:
                break;
        }
        return {QColor(232, 232, 232), QColor(190, 190, 190)};
    }();
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0.0, stops.light);
    gradient.setColorAt(1.0, stops.dark);
    painter.fillRect(area, gradient);
}

}  // namespace app::window
