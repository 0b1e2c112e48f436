// The skins: the four looks of the program's windows. Each has a wallpaper
// (drawn in code, our own stand-in for the skin images), a text colour for
// the windows painted on it, and the colours the main window gives its
// progress bar, time display and popup menus.
//
// The current skin is two program-wide values, the image name and the text
// colour; ApplySkin (apply_skin.h) paints a window with them.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dialogs {

enum class SkinKind { Blue, DarkBlue, Brown, Grey };

// The image names the Background setting stores, in the order of the skin list.
inline constexpr std::array<std::string_view, 4> kSkinImages = {"~blue.gif", "~index_15.gif",
                                                                "~backgrn2.bmp", "~grey.bmp"};

// "~blue.gif", "~index_15.gif", "~backgrn2.bmp"; anything else is grey.
SkinKind skin_of(std::string_view background);
std::string_view skin_image(SkinKind skin);
// The text colour of windows in the skin as a colour value (red + 256·green
// + 65536·blue); -1 for the system's.
std::int32_t skin_text_colour(SkinKind skin);

struct SkinColours {
    QColor display_background;  // ?LOC:PROGRESS and ?TIMEUSED
    QColor progress_bar;
    QColor menu_background;
    QColor text;  // labels drawn on the skin itself
};
SkinColours skin_colours(SkinKind skin);

// The face of buttons and tab sheets under light text: the wallpaper's middle tone.
QColor skin_face(SkinKind skin);

// Fills `area` with the skin's wallpaper.
void paint_skin(QPainter& painter, const QRect& area, SkinKind skin);

struct CurrentSkin {
    std::string image{kSkinImages[0]};
    std::int32_t text_colour = -1;

    bool operator==(const CurrentSkin&) const = default;
};
// The program's current skin.
CurrentSkin& current_skin();
// Sets the current skin to the image and that skin's text colour.
void set_current_skin(std::string_view image);

// The settings every skinned window follows, loaded once at start-up.
struct SkinOptions {
    std::int32_t font_colour = -1;  // FontColor: 1 or more wins over the skin's text colour
    bool show_tips = true;          // ShowTip
    // The list colours (fill, text, selected fill, selected text); -1 = the system's.
    std::int32_t list_fill = -1, list_text = -1, list_selected_fill = -1, list_selected_text = -1;
};
SkinOptions& skin_options();

// A colour value red + 256·green + 65536·blue as a colour.
QColor colour_of_value(std::int32_t value);

}  // namespace dialogs
