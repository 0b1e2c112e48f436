// The program's own icons, drawn in code so they stay crisp at any scale:
// the program icon, the Solve/Complete/Cancel icons of the OK button, the two
// pins of "always on top" and the faces of the marker buttons.
#pragma once

#include <QColor>
#include <QIcon>
#include <string_view>

namespace app::window {

// An icon by the image name a language text or setting gives ("~CANCEL.GIF",
// "~PIN.ICO"); a null icon for a name we do not draw.
QIcon icon_named(std::string_view image_name);

QIcon program_icon();
// A strike-out button: the digit crossed through (0 = the "no strike-out" face).
QIcon strike_out_icon(int digit);
// A colour button: a swatch of the mark colour.
QIcon colour_icon(const QColor& colour);

}  // namespace app::window
