// Naked pairs, triples and quads: n cells of a unit whose masks together hold
// exactly n digits; the other cells of the unit cannot hold those digits.
#include <array>
#include <cstdint>

#include "engine/subsets.h"

namespace engine {

namespace {

using Unit = std::array<std::uint8_t, 9>;

// Removes `digits` from the cells of `unit` outside `pattern` (bit i = the
// unit's i-th cell), last cell first, marking each cell that loses something.
// Returns the lowest-numbered such cell, or -1 when the pattern removes nothing.
int clear_outside_pattern(const Unit& unit, unsigned pattern, Mask digits,
                          const CandidateGrid& masks, MarkGrid* marks, CandidateGrid* target) {
    int lowest = -1;
    for (int i = 8; i >= 0; --i) {
        const int cell = unit[i];
        if ((pattern >> i & 1u) != 0 || (masks[cell] & digits) == 0) continue;
        if (target) (*target)[cell] &= ~digits;
        if (marks) (*marks)[cell] = kMarkTarget;
        lowest = cell;  // unit order is ascending cell order
    }
    return lowest;
}

void mark_pattern(const Unit& unit, unsigned pattern, MarkGrid* marks) {
    if (!marks) return;
    for (int i = 0; i < 9; ++i)
        if ((pattern >> i & 1u) != 0) (*marks)[unit[i]] = kMarkPattern;
}

int search_naked_pairs(const CandidateGrid& masks, MarkGrid* marks, const CandidateCounts& counts,
                       CandidateGrid* target) {
    if (marks) marks->fill(kMarkNone);
    for (const Unit& unit : unit_cells) {  // rows, then columns, then boxes
        int listed[9];
        int n = 0;
        for (int i = 0; i < 9; ++i)
            if (counts[unit[i]] == 2) listed[n++] = i;
        for (int a = 0; a < n; ++a) {
            const Mask pair = masks[unit[listed[a]]] & kDigitBits;
            for (int b = a + 1; b < n; ++b) {
                if ((masks[unit[listed[b]]] & kDigitBits) != pair) continue;
                const unsigned pattern = 1u << listed[a] | 1u << listed[b];
                const int lowest = clear_outside_pattern(unit, pattern, pair, masks, marks, target);
                if (lowest < 0) continue;
                mark_pattern(unit, pattern, marks);
                return lowest + 1;
            }
        }
    }
    return 0;
}

// Chooses Size cells among the listed ones (unit positions with 2..Size
// candidates), in unit order, whose masks together hold exactly Size digits.
template <int Size>
class NakedSubsetSearch {
  public:
    NakedSubsetSearch(const CandidateGrid& masks, const CandidateCounts& counts, const Unit& unit,
                      Mask unit_union, MarkGrid* marks, CandidateGrid* target)
        : masks_(masks), unit_(unit), unit_union_(unit_union), marks_(marks), target_(target) {
        for (int i = 0; i < 9; ++i)
            if (counts[unit[i]] >= 2 && counts[unit[i]] <= Size) listed_[listed_count_++] = i;
    }

    // Result of the first subset that removes something, or 0.
    int run() { return choose(0, 0, 0, 0); }

  private:
    int choose(int depth, int first, unsigned pattern, Mask digits) {
        for (int a = first; a < listed_count_; ++a) {
            const int i = listed_[a];
            const Mask with = digits | (masks_[unit_[i]] & kDigitBits);
            if (popcount9(with) > Size) continue;  // no completion can shrink the union
            const unsigned chosen = pattern | 1u << i;
            const int result = depth + 1 < Size ? choose(depth + 1, a + 1, chosen, with)
                                                : try_subset(chosen, with);
            if (result != 0) return result;
        }
        return 0;
    }

    int try_subset(unsigned pattern, Mask digits) {
        if (popcount9(digits) != Size || digits == unit_union_) return 0;
        const int lowest = clear_outside_pattern(unit_, pattern, digits, masks_, marks_, target_);
        if (lowest < 0) return 0;
        mark_pattern(unit_, pattern, marks_);
        return lowest + 1;
    }

    const CandidateGrid& masks_;
    const Unit& unit_;
    Mask unit_union_;
    MarkGrid* marks_;
    CandidateGrid* target_;
    int listed_[9] = {};
    int listed_count_ = 0;
};

// Units row i, column i, box i for i = 0..8.
template <int Size>
int find_naked_subset(const CandidateGrid& masks, MarkGrid* marks, const CandidateCounts& counts,
                      CandidateGrid* target) {
    if (marks) marks->fill(kMarkNone);
    for (int i = 0; i < 9; ++i)
        for (int kind = kRow; kind <= kBox; ++kind) {
            const Mask unit_union = counts[kRowUnions + 10 * kind + i];
            NakedSubsetSearch<Size> search(masks, counts, unit_cells[9 * kind + i], unit_union,
                                           marks, target);
            if (const int result = search.run()) return result;
        }
    return 0;
}

}  // namespace

int find_naked_pairs(const CandidateGrid& masks, MarkGrid* marks, const CandidateCounts& counts,
                     CandidateGrid* target) {
    return search_naked_pairs(masks, marks, counts, target);
}

int apply_naked_pairs(CandidateGrid& masks, const CandidateCounts& counts) {
    return search_naked_pairs(masks, nullptr, counts, &masks) != 0 ? 1 : 0;
}

int find_naked_triples(const CandidateGrid& masks, MarkGrid* marks, const CandidateCounts& counts,
                       CandidateGrid* target) {
    return find_naked_subset<3>(masks, marks, counts, target);
}

int find_naked_quads(const CandidateGrid& masks, MarkGrid* marks, const CandidateCounts& counts,
                     CandidateGrid* target) {
    return find_naked_subset<4>(masks, marks, counts, target);
}

}  // namespace engine
