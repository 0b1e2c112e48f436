/*
 * Maps the stored background image names to the four skin kinds and gives each kind its colours: a
 * text colour value, the main window's display, bar and menu colours, a two-stop wallpaper
 * gradient, and a button face averaged from that gradient. skin_of and skin_image convert between
 * names and kinds through kSkinImages, so the enum's order must match that array's order. The
 * current skin and the skin options are function-local statics shared by the whole program, and
 * set_current_skin keeps the image and its text colour in step.
 */
#include "dialogs/skin.h"

#include <QLinearGradient>

#include "utility/ascii_case.h"

namespace dialogs {

// The fourth name is never compared, because every name that is not one of the first three, the
// empty name included, already falls through to Grey.
SkinKind skin_of(std::string_view background) {
    if (utility::equal_ignoring_ascii_case(background, kSkinImages[0])) return SkinKind::Blue;
    if (utility::equal_ignoring_ascii_case(background, kSkinImages[1])) return SkinKind::DarkBlue;
    if (utility::equal_ignoring_ascii_case(background, kSkinImages[2])) return SkinKind::Brown;
    return SkinKind::Grey;
}

std::string_view skin_image(SkinKind skin) {
    return kSkinImages[static_cast<std::size_t>(skin)];
}

std::int32_t skin_text_colour(SkinKind skin) {
    // 0xFFFFFF is red, green and blue each at 255 in the packed value, which is white; Blue and
    // Grey get -1.
    return skin == SkinKind::DarkBlue || skin == SkinKind::Brown ? 0xFFFFFF : -1;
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
    // Grey's colours also serve any value outside the enum, since the switch only breaks for it.
    return {QColor(204, 204, 204), QColor(0, 0, 0), QColor(204, 204, 204), Qt::black};
}

namespace {

// The wallpaper: a soft diagonal gradient, our own stand-in for the skins' images.
struct WallpaperStops {
    QColor light, dark;
};

WallpaperStops wallpaper_stops(SkinKind skin) {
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
}

}  // namespace

QColor skin_face(SkinKind skin) {
    const WallpaperStops stops = wallpaper_stops(skin);
    // Each channel is the integer mean of the two stops; for Blue, (126+60)/2, (172+104)/2 and
    // (255+214)/2 give 93, 138 and 234.
    return QColor((stops.light.red() + stops.dark.red()) / 2,
                  (stops.light.green() + stops.dark.green()) / 2,
                  (stops.light.blue() + stops.dark.blue()) / 2);
}

void paint_skin(QPainter& painter, const QRect& area, SkinKind skin) {
    const WallpaperStops stops = wallpaper_stops(skin);
    // Runs from the area's top-left to its bottom-right, light at the start and dark at the end,
    // so the wallpaper stretches with the area instead of repeating.
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0.0, stops.light);
    gradient.setColorAt(1.0, stops.dark);
    painter.fillRect(area, gradient);
}

CurrentSkin& current_skin() {
    static CurrentSkin skin;
    return skin;
}

void set_current_skin(std::string_view image) {
    // An unknown image is kept as given but gets Grey's text colour, -1.
    current_skin() = {std::string(image), skin_text_colour(skin_of(image))};
}

SkinOptions& skin_options() {
    static SkinOptions options;
    return options;
}

QColor colour_of_value(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Low byte is red, then green, then blue. Nothing here treats -1 specially: it unpacks to 255,
    // 255, 255.
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

}  // namespace dialogs
