#include "engine/fish.h"

#include <bit>

#include "engine/line_places.h"

namespace engine {

namespace {

constexpr int kRowCounts = 0;
constexpr int kColumnCounts = 81;
constexpr int kRowPlaces = 162;
constexpr int kColumnPlaces = 243;

// Sizes of 9-bit place sets: a lookup beats std::popcount on targets
// without a popcount instruction, where it becomes a library call.
constexpr auto kPlaceCount = [] {
    std::array<std::uint8_t, 512> counts{};
    for (unsigned set = 0; set < 512; ++set)
        counts[set] = static_cast<std::uint8_t>(std::popcount(set));
    return counts;
}();
int place_count(unsigned places) {
    return kPlaceCount[places & 0x1FF];
}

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
        // A base line holds the digit in two up to `size` places; starts[line]
        // are the digits with enough base lines from `line` on.
        unsigned starts[9] = {};
        for (digit_ = 1; digit_ <= 9; ++digit_) {
            unsigned lines = 0;
            for (int line = 0; line < 9; ++line) {
                const auto count = static_cast<unsigned>(value(form.base_counts, line));
                lines |= static_cast<unsigned>(count - 2 <= static_cast<unsigned>(size_ - 2))
                         << line;
            }
            base_lines_[digit_ - 1] = lines;
            for (; place_count(lines) >= size_; lines &= lines - 1)
                starts[std::countr_zero(lines)] |= 1u << (digit_ - 1);
        }
        for (int first = 0; first <= 9 - size_; ++first)
            for (unsigned digits = starts[first]; digits != 0; digits &= digits - 1) {
                digit_ = std::countr_zero(digits) + 1;
                const unsigned later = base_lines_[digit_ - 1] & ~((2u << first) - 1);
                if (const int found = extend(later, 1, 1u << first, places(first))) return found;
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
    int cell(int base, int cover) const {
        return form_->base_stride * base + form_->cover_stride * cover;
    }

    // Adds base lines from `lines` in ascending order; the covers taken so far
    // never exceed `size`, and with all base lines they are exactly `size`.
    int extend(unsigned lines, int depth, unsigned bases, unsigned covers) {
        for (unsigned rest = lines; place_count(rest) >= size_ - depth; rest &= rest - 1) {
            const int line = std::countr_zero(rest);
            const unsigned joined = covers | places(line);
            const int joined_count = place_count(joined);
            if (joined_count > size_) continue;
            const unsigned with_line = bases | 1u << line;
            if (depth + 1 < size_) {
                if (const int found = extend(rest & (rest - 1), depth + 1, with_line, joined))
                    return found;
            } else if (joined_count == size_) {
                if (const int found = eliminate(with_line, joined)) return found;
            }
        }
        return 0;
    }

    // Marks the pattern 3 and removes the digit from the rest of the cover
    // lines, cover by cover; a fish that removes nothing leaves no marks.
    int eliminate(unsigned bases, unsigned covers) {
        unsigned cover_reach = 0;
        for (unsigned c = covers; c != 0; c &= c - 1)
            cover_reach |= static_cast<unsigned>(value(form_->cover_places, std::countr_zero(c)));
        if (place_count(cover_reach) <= size_) return 0;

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
    unsigned base_lines_[9] = {};  // per digit, of the form being searched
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
    LinePlaces lines;
    collect_line_places(masks, lines);
    for (int line = 0; line < 9; ++line)
        for (int d = 0; d < 9; ++d) {
            const int at = 9 * line + d;
            table.values[kRowPlaces + at] = lines.rows[line][d];
            table.values[kColumnPlaces + at] = lines.columns[line][d];
            table.values[kRowCounts + at] = kPlaceCount[lines.rows[line][d]];
            table.values[kColumnCounts + at] = kPlaceCount[lines.columns[line][d]];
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
