#include "engine/fish.h"

#include <bit>

namespace engine {

namespace {

constexpr int kRowCounts = 0;
constexpr int kColumnCounts = 81;
constexpr int kRowPlaces = 162;
constexpr int kColumnPlaces = 243;

// A fish is found on its base lines and removes along its cover lines. Row
// form: base lines are rows, cover lines columns; the column form swaps them.
struct FishForm {
    int base_counts;
    int base_places;
    int cover_places;
    int base_stride;  // cell = base_stride * base + cover_stride * cover
    int cover_stride;
};
constexpr FishForm kRowForm{kRowCounts, kRowPlaces, kColumnPlaces, 9, 1};
constexpr FishForm kColumnForm{kColumnCounts, kColumnPlaces, kRowPlaces, 1, 9};

class FishSearch {
  public:
    FishSearch(const CandidateGrid& masks, MarkGrid& marks, CandidateGrid* target,
               const FishTable& table, int size)
        : masks_(masks), marks_(marks), target_(target), table_(table), size_(size) {}

    // Base lines in ascending order, the digit chosen right after the first.
    int search(const FishForm& form) {
        form_ = &form;
        for (int first = 0; first <= 9 - size_; ++first)
            for (digit_ = 1; digit_ <= 9; ++digit_) {
                if (!fits_base(first)) continue;
                if (const int found = extend(first + 1, 1, 1u << first, places(first)))
                    return found;
            }
        return 0;
    }

  private:
    int value(int base, int line) const {
        return table_.values[static_cast<std::size_t>(base + 9 * line + digit_ - 1)];
    }
    unsigned places(int line) const {
        return static_cast<unsigned>(value(form_->base_places, line));
    }

    // A base line holds the digit in two up to `size` places.
    bool fits_base(int line) const {
        const int count = value(form_->base_counts, line);
        return count >= 2 && count <= size_;
    }

    // Adds base lines after `next`; the covers taken so far never exceed
    // `size`, and with all base lines they are exactly `size`.
    int extend(int next, int depth, unsigned bases, unsigned covers) {
        for (int line = next; line <= 9 - size_ + depth; ++line) {
            if (!fits_base(line)) continue;
            const unsigned joined = covers | places(line);
            const int joined_count = std::popcount(joined);
            if (joined_count > size_) continue;
            const unsigned with_line = bases | 1u << line;
            if (depth + 1 < size_) {
                if (const int found = extend(line + 1, depth + 1, with_line, joined)) return found;
            } else if (joined_count == size_) {
                if (const int found = eliminate(with_line, joined)) return found;
            }
        }
        return 0;
    }

    int cell(int base, int cover) const {
        return form_->base_stride * base + form_->cover_stride * cover;
    }

    // Marks the pattern 3 and removes the digit from the rest of the cover
    // lines, cover by cover; a fish that removes nothing leaves no marks.
    int eliminate(unsigned bases, unsigned covers) {
        unsigned cover_reach = 0;
        for (unsigned c = covers; c != 0; c &= c - 1)
            cover_reach |= static_cast<unsigned>(value(form_->cover_places, std::countr_zero(c)));
        if (std::popcount(cover_reach) <= size_) return 0;

        const Mask bit = digit_bit(static_cast<unsigned>(digit_));
        for (unsigned b = bases; b != 0; b &= b - 1)
            for (unsigned c = covers; c != 0; c &= c - 1) {
                const int k = cell(std::countr_zero(b), std::countr_zero(c));
                if (masks_[k] & bit) marks_[k] = kMarkIntersection;
            }
        int first = -1;
        for (unsigned c = covers; c != 0; c &= c - 1)
            for (int base = 0; base < 9; ++base) {
                const int k = cell(base, std::countr_zero(c));
                if ((masks_[k] & bit) == 0 || marks_[k] != kMarkNone) continue;
                if (target_) (*target_)[k] &= ~bit;
                marks_[k] = kMarkTarget;
                if (first < 0) first = k;
            }
        if (first < 0) marks_.fill(kMarkNone);
        return first + 1;
    }

    const CandidateGrid& masks_;
    MarkGrid& marks_;
    CandidateGrid* target_;
    const FishTable& table_;
    const int size_;
    const FishForm* form_ = nullptr;
    int digit_ = 0;
};

int find_fish(const CandidateGrid& masks, MarkGrid& marks, CandidateGrid* target,
              const FishTable& table, int size) {
    marks.fill(kMarkNone);
    FishSearch search(masks, marks, target, table, size);
    if (const int found = search.search(kRowForm)) return found;
    return search.search(kColumnForm);
}

}  // namespace

int build_fish_table(const CandidateGrid& masks, FishTable& table) {
    table.values.fill(0);
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            const Mask mask = masks[9 * row + column] & kDigitBits;
            for (Mask m = mask; m != 0; m &= m - 1) {
                const int d = std::countr_zero(m);
                table.values[kRowPlaces + 9 * row + d] |= static_cast<std::uint16_t>(1u << column);
                table.values[kColumnPlaces + 9 * column + d] |=
                    static_cast<std::uint16_t>(1u << row);
            }
        }
    for (int i = 0; i < 81; ++i) {
        table.values[kRowCounts + i] =
            static_cast<std::uint16_t>(std::popcount(table.values[kRowPlaces + i]));
        table.values[kColumnCounts + i] =
            static_cast<std::uint16_t>(std::popcount(table.values[kColumnPlaces + i]));
    }
    return 1;
}

int find_x_wing(const CandidateGrid& masks, MarkGrid& marks, CandidateGrid* target,
                FishTable& table) {
    build_fish_table(masks, table);
    return find_fish(masks, marks, target, table, 2);
}

int find_swordfish(const CandidateGrid& masks, MarkGrid& marks, CandidateGrid* target,
                   FishTable& table) {
    return find_fish(masks, marks, target, table, 3);
}

int find_jellyfish(const CandidateGrid& masks, MarkGrid& marks, CandidateGrid* target,
                   FishTable& table) {
    return find_fish(masks, marks, target, table, 4);
}

}  // namespace engine
