/*
 * Checks the conversion between dialog units and pixels. Across, one unit is 1.5 pixels; down, it
 * is 1.625 pixels. Results are rounded to the nearest pixel, with halves rounded away from zero,
 * and the reverse conversions divide by the same factors. Compile-time checks fix sample values,
 * and loops check round trips and agreement with floating-point arithmetic.
 */
#include "runtime/dialog_units.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

// The main window's smallest size, and halves rounding away from zero.
static_assert(units_to_pixels_across(326) == 489);
static_assert(units_to_pixels_down(204) == 332);  // 331.5
static_assert(units_to_pixels_across(1) == 2);    // 1.5
static_assert(units_to_pixels_down(4) == 7);      // 6.5
// -1.5 rounds away from zero to -2.
static_assert(units_to_pixels_across(-1) == -2);
static_assert(pixels_to_units_across(1) == 1);  // 0.67
static_assert(pixels_to_units_down(6) == 4);    // 3.69
static_assert(pixels_to_units_down(-13) == -8);

TEST(DialogUnits, PixelsGoBackToTheSameUnits) {
    // Every pixel step is less than one unit, so converting to pixels and back returns the
    // starting units.
    for (int units = -300; units <= 3000; ++units) {
        EXPECT_EQ(pixels_to_units_across(units_to_pixels_across(units)), units);
        EXPECT_EQ(pixels_to_units_down(units_to_pixels_down(units)), units);
    }
}

TEST(DialogUnits, AgreesWithExactArithmetic) {
    for (int value = -2000; value <= 2000; ++value) {
        const auto rounded = [](double exact) {
            return static_cast<int>(exact < 0 ? exact - 0.5 : exact + 0.5);
        };
        EXPECT_EQ(units_to_pixels_across(value), rounded(value * 1.5));
        EXPECT_EQ(units_to_pixels_down(value), rounded(value * 1.625));
        EXPECT_EQ(pixels_to_units_across(value), rounded(value / 1.5)) << value;
        EXPECT_EQ(pixels_to_units_down(value), rounded(value / 1.625)) << value;
    }
}

TEST(DialogUnits, RectanglesSideBySideStaySideBySide) {
    // Rectangles convert by their corners: width 7 gives 10.5, rounded to 11, and the neighbour
    // starting at 7 units starts at pixel 11, leaving no gap or overlap.
    const QRect left = units_to_pixels(QRect(0, 0, 7, 5));
    const QRect right = units_to_pixels(QRect(7, 5, 7, 5));
    EXPECT_EQ(left, QRect(0, 0, 11, 8));  // corners at 10.5 and 8.125
    EXPECT_EQ(right.left(), left.right() + 1);
    EXPECT_EQ(right.top(), left.bottom() + 1);
    EXPECT_EQ(units_to_pixels(QSize(326, 204)), QSize(489, 332));
    EXPECT_EQ(pixels_to_units(QSize(489, 332)), QSize(326, 204));
}

}  // namespace
}  // namespace runtime
