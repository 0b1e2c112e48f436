// Window and dialog units, in which window layouts are given, and logical
// pixels: one unit is 1.5 pixels across and 1.625 pixels down (the dialog
// units of the 8-point default font). Results round to the nearest pixel or
// unit, halves away from zero, as the system's conversion does.
#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>

namespace runtime {
namespace detail {

constexpr int scaled(int value, int numerator, int denominator) {
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

}  // namespace detail

constexpr int units_to_pixels_across(int units) {
    return detail::scaled(units, 3, 2);
}
constexpr int units_to_pixels_down(int units) {
    return detail::scaled(units, 13, 8);
}
constexpr int pixels_to_units_across(int pixels) {
    return detail::scaled(pixels, 2, 3);
}
constexpr int pixels_to_units_down(int pixels) {
    return detail::scaled(pixels, 8, 13);
}

inline QSize units_to_pixels(QSize units) {
    return {units_to_pixels_across(units.width()), units_to_pixels_down(units.height())};
}

inline QSize pixels_to_units(QSize pixels) {
    return {pixels_to_units_across(pixels.width()), pixels_to_units_down(pixels.height())};
}

// Corners are converted, so that rectangles side by side stay side by side.
inline QRect units_to_pixels(const QRect& units) {
    return QRect(QPoint(units_to_pixels_across(units.left()), units_to_pixels_down(units.top())),
                 QPoint(units_to_pixels_across(units.left() + units.width()),
                        units_to_pixels_down(units.top() + units.height())) -
                     QPoint(1, 1));
}

}  // namespace runtime
