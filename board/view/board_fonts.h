// The board's three fonts: values, givens and candidates, all of one face.
#pragma once

#include <QFont>
#include <QString>
#include <optional>

#include "board/view/board_layout.h"
#include "runtime/fallback_face.h"

namespace board_view {

// The face every board font falls back to when the stored face is not installed.
inline constexpr const char* kFallbackFace = runtime::kFallbackFace;

struct BoardFonts {
    std::optional<QFont> value;       // light, for the player's values
    std::optional<QFont> givens;      // bold, for the givens when they are marked
    std::optional<QFont> candidates;  // light, a third of the cell font
};

// A font of `face` (with the fallback behind it) whose line height (ascent
// plus descent) is `height` pixels, as a font height means for the board;
// none for a height of 0 or less.
std::optional<QFont> board_font(const QString& face, int height, int weight);

// The three fonts for the cell font size of a layout.
BoardFonts make_board_fonts(const QString& face, const FontHeights& heights);

}  // namespace board_view
