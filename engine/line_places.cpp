#include "engine/line_places.h"

#include <array>

namespace engine {

namespace {

// The digit bits of a mask spread to bit 9*d, six digits in the low word and
// three in the high one: shifted by a column (or row) and or-ed together,
// they collect a whole line's nine place sets at once, without a branch per
// candidate (about three times faster than walking the candidates).
constexpr auto kSpreadLow = [] {
    std::array<std::uint64_t, 64> spread{};
    for (unsigned digits = 0; digits < 64; ++digits)
        for (unsigned d = 0; d < 6; ++d)
            if (digits >> d & 1u) spread[digits] |= std::uint64_t{1} << (9 * d);
    return spread;
}();
constexpr auto kSpreadHigh = [] {
    std::array<std::uint64_t, 8> spread{};
    for (unsigned digits = 0; digits < 8; ++digits)
        for (unsigned d = 0; d < 3; ++d)
            if (digits >> d & 1u) spread[digits] |= std::uint64_t{1} << (9 * d);
    return spread;
}();

void unpack(std::uint64_t low, std::uint64_t high, std::uint16_t (&places)[9]) {
    for (int d = 0; d < 6; ++d) places[d] = static_cast<std::uint16_t>(low >> (9 * d) & 0x1FF);
    for (int d = 0; d < 3; ++d) places[6 + d] = static_cast<std::uint16_t>(high >> (9 * d) & 0x1FF);
}

}  // namespace

void collect_line_places(const CandidateGrid& masks, LinePlaces& out) {
    std::uint64_t column_low[9] = {}, column_high[9] = {};
    for (int row = 0; row < 9; ++row) {
        std::uint64_t row_low = 0, row_high = 0;
        for (int column = 0; column < 9; ++column) {
            const Mask digits = masks[9 * row + column] & kDigitBits;
            const std::uint64_t low = kSpreadLow[digits & 0x3F], high = kSpreadHigh[digits >> 6];
            row_low |= low << column;
            row_high |= high << column;
            column_low[column] |= low << row;
            column_high[column] |= high << row;
        }
        unpack(row_low, row_high, out.rows[row]);
    }
    for (int column = 0; column < 9; ++column)
        unpack(column_low[column], column_high[column], out.columns[column]);
}

}  // namespace engine
