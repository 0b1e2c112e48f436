// Whether the desktop's own style is on: the widgets are drawn in the style
// and palette the desktop chose (light or dark), as opposed to Qt's classic
// "Windows" look, which a user asks for with QT_STYLE_OVERRIDE=Windows or
// -style Windows and which Qt itself takes where a desktop has no styles.
#pragma once

namespace runtime {

// Call with the application object in place.
bool desktop_style_active();

}  // namespace runtime
