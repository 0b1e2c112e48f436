// Hidden pairs, triples and quads: n digits whose places in a unit cover
// exactly n cells; those cells can hold nothing else. Read from the unit table
// of the hidden-single search instead of scanning the cells again.
#include <array>
#include <bit>
#include <cstdint>

#include "engine/subsets.h"

namespace engine {

namespace {

// [kind][cell]: the cell's position in its row, column or box (unit order).
constexpr auto make_position_in_unit() {
    std::array<std::array<std::uint8_t, kCellCount>, 3> t{};
    for (int k = 0; k < kCellCount; ++k) {
        t[kRow][k] = static_cast<std::uint8_t>(k % 9);
        t[kColumn][k] = static_cast<std::uint8_t>(k / 9);
        t[kBox][k] = static_cast<std::uint8_t>(3 * (k / 9 % 3) + k % 3);
    }
    return t;
}
constexpr auto position_in_unit = make_position_in_unit();

int place_of(const UnitTable& table, int kind, int digit_index, int slot, int unit) {
    return table.place[kind][digit_index][slot][unit];
}

// The digits of row, column and box u that have 2..Size places there, and
// each one's places as unit positions (bit i = the unit's i-th cell).
struct UnitPlaces {
    Mask usable;
    unsigned positions[9];
};

template <int Size>
void collect_places(const UnitTable& table, int unit, UnitPlaces (&places)[3]) {
    for (int kind = kRow; kind <= kBox; ++kind) {
        places[kind].usable = 0;
        for (int d = 0; d < 9; ++d) {
            const int count = table.count[kind][d][unit];
            if (count < 2 || count > Size) continue;
            unsigned bits = 0;
            for (int slot = 0; slot < count; ++slot)
                bits |= 1u << position_in_unit[kind][place_of(table, kind, d, slot, unit)];
            places[kind].positions[d] = bits;
            places[kind].usable |= Mask{1} << d;
        }
    }
}

// One unit and lowest digit: chooses the other Size-1 digits in ascending
// order and reports the first set whose places cover exactly Size cells.
template <int Size>
class HiddenSubsetSearch {
  public:
    HiddenSubsetSearch(const CandidateGrid& masks, const UnitTable& table, int kind, int unit,
                       const UnitPlaces& places, MarkGrid* marks, CandidateGrid* target)
        : masks_(masks),
          table_(table),
          kind_(kind),
          unit_(unit),
          places_(places),
          marks_(marks),
          target_(target) {}

    int run(int lowest_digit_index) {
        const Mask bit = Mask{1} << lowest_digit_index;
        if ((places_.usable & bit) == 0) return 0;
        return choose(1, lowest_digit_index + 1, places_.positions[lowest_digit_index], bit,
                      lowest_digit_index);
    }

  private:
    int choose(int depth, int first, unsigned places, Mask digits, int lowest) {
        const Mask left = places_.usable >> first << first;
        if (popcount9(left) < Size - depth) return 0;
        for (Mask rest = left; rest != 0; rest &= rest - 1) {
            const int d = std::countr_zero(rest);
            const unsigned with = places | places_.positions[d];
            if (popcount9(with) > Size) continue;
            const Mask chosen = digits | Mask{1} << d;
            const int result = depth + 1 < Size ? choose(depth + 1, d + 1, with, chosen, lowest)
                                                : try_subset(with, chosen, lowest);
            if (result != 0) return result;
        }
        return 0;
    }

    // The cells in reporting order: the first two places of the lowest digit,
    // then the remaining cells in unit order.
    int try_subset(unsigned places, Mask digits, int lowest) {
        if (popcount9(places) != Size) return 0;
        int cells[Size];
        cells[0] = place_of(table_, kind_, lowest, 0, unit_);
        cells[1] = place_of(table_, kind_, lowest, 1, unit_);
        unsigned rest = places & ~(1u << position_in_unit[kind_][cells[0]]) &
                        ~(1u << position_in_unit[kind_][cells[1]]);
        for (int n = 2; n < Size; ++n, rest &= rest - 1)
            cells[n] = unit_cells[9 * kind_ + unit_][std::countr_zero(rest)];

        Mask together = 0;
        for (const int cell : cells) together |= masks_[cell];
        if (popcount9(together) <= Size) return 0;  // nothing to remove

        int reported = -1;
        for (const int cell : cells) {
            const bool had_others = (masks_[cell] & kDigitBits & ~digits) != 0;
            if (target_) (*target_)[cell] &= digits;
            if (marks_) (*marks_)[cell] = had_others ? kMarkTarget : kMarkPattern;
            if (had_others && reported < 0) reported = cell;
        }
        return reported + 1;
    }

    const CandidateGrid& masks_;
    const UnitTable& table_;
    int kind_;
    int unit_;
    const UnitPlaces& places_;
    MarkGrid* marks_;
    CandidateGrid* target_;
};

// Unit number u outer, then the lowest digit, then row u, column u, box u.
template <int Size>
int find_hidden_subset(const CandidateGrid& masks, const UnitTable& table, CandidateGrid* target,
                       MarkGrid* marks) {
    if (marks) marks->fill(kMarkNone);
    if (table.valid != UNIT_TABLE_VALID) return 0;
    for (int unit = 0; unit < 9; ++unit) {
        UnitPlaces places[3];
        collect_places<Size>(table, unit, places);
        for (int d = 0; d <= 9 - Size; ++d)
            for (int kind = kRow; kind <= kBox; ++kind) {
                HiddenSubsetSearch<Size> search(masks, table, kind, unit, places[kind], marks,
                                                target);
                if (const int result = search.run(d)) return result;
            }
    }
    return 0;
}

}  // namespace

int find_hidden_pairs(const CandidateGrid& masks, const UnitTable& table, CandidateGrid* target,
                      MarkGrid* marks) {
    if (marks) marks->fill(kMarkNone);
    if (table.valid != UNIT_TABLE_VALID) return 0;
    for (int unit = 0; unit < 9; ++unit)
        for (int d = 0; d < 8; ++d)
            for (int kind = kRow; kind <= kBox; ++kind) {
                if (table.count[kind][d][unit] != 2) continue;
                const int first = place_of(table, kind, d, 0, unit);
                const int second = place_of(table, kind, d, 1, unit);
                if (popcount9(masks[first]) <= 2 && popcount9(masks[second]) <= 2) continue;
                for (int e = d + 1; e < 9; ++e) {
                    if (table.count[kind][e][unit] != 2 ||
                        place_of(table, kind, e, 0, unit) != first ||
                        place_of(table, kind, e, 1, unit) != second)
                        continue;
                    const Mask pair = Mask{1} << d | Mask{1} << e;
                    if (target) {
                        (*target)[first] &= pair;
                        (*target)[second] &= pair;
                    }
                    if (marks) (*marks)[first] = (*marks)[second] = kMarkTarget;
                    return first + 1;  // places are ascending
                }
            }
    return 0;
}

int find_hidden_triples(const CandidateGrid& masks, const UnitTable& table, CandidateGrid* target,
                        MarkGrid* marks) {
    return find_hidden_subset<3>(masks, table, target, marks);
}

// The four-digit form of the same search: cells reported as for triples, the
// first two places of the lowest digit, then the other two in unit order.
int find_hidden_quads(const CandidateGrid& masks, const UnitTable& table, CandidateGrid* target,
                      MarkGrid* marks) {
    return find_hidden_subset<4>(masks, table, target, marks);
}

}  // namespace engine
