#include "board/view/board_fonts.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace board_view {

namespace {

constexpr int kLightWeight = 200;
constexpr int kBoldWeight = 700;
constexpr int kMeasuringSize = 100;

}  // namespace

std::optional<QFont> board_font(const QString& face, int height, int weight) {
    if (height <= 0) return std::nullopt;
    QFont font;
    font.setFamilies(face == kFallbackFace ? QStringList{face} : QStringList{face, kFallbackFace});
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    // Glyph shapes at fractional positions: the digits stay centred at any scale.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // The em is smaller than the line: scale by the face's own proportion.
    font.setPixelSize(kMeasuringSize);
    const qreal line_per_em = QFontMetricsF(font).height() / kMeasuringSize;
    const qreal em = line_per_em > 0 ? height / line_per_em : height;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
    return font;
}

BoardFonts make_board_fonts(const QString& face, const FontHeights& heights) {
    return {board_font(face, heights.value, kLightWeight),
            board_font(face, heights.givens, kBoldWeight),
            board_font(face, heights.candidates, kLightWeight)};
}

}  // namespace board_view
