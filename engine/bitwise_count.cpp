#include "engine/bitwise_count.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace engine {

namespace {

// The grid as three bands of three rows. Cell 27 * band + p is bit p of its
// band, p = 9 * row-in-band + column.
constexpr std::uint32_t kBandCells = (1u << 27) - 1;
constexpr std::uint32_t kRowCells = 0x1FF;
constexpr std::uint32_t kAllEntries = (1u << 27) - 1;
constexpr std::uint32_t kBoxCells = 0x1C0E07;  // the band's first box

// A mini-row is the three cells a row shares with a box; in a band they are
// numbered 3 * row + box. A digit takes one cell in each row and each box of
// a band, so the mini-rows it uses follow one of six patterns.
constexpr auto make_allowed_minirows() {
    constexpr int patterns[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                    {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    std::array<std::uint16_t, 512> table{};
    for (unsigned occupied = 0; occupied < 512; ++occupied)
        for (const auto& pattern : patterns) {
            unsigned minirows = 0;
            for (int row = 0; row < 3; ++row) minirows |= 1u << (3 * row + pattern[row]);
            if ((minirows & occupied) == minirows)
                table[occupied] = static_cast<std::uint16_t>(table[occupied] | minirows);
        }
    return table;
}
// The boxes (bits 0-2) in which a row's nine cells have a member.
constexpr auto make_row_boxes() {
    std::array<std::uint8_t, 512> table{};
    for (unsigned row = 0; row < 512; ++row)
        for (int box = 0; box < 3; ++box)
            if ((row >> (3 * box) & 7) != 0) table[row] |= static_cast<std::uint8_t>(1 << box);
    return table;
}
// The cells of a set of mini-rows.
constexpr auto make_minirow_cells() {
    std::array<std::uint32_t, 512> table{};
    for (unsigned minirows = 0; minirows < 512; ++minirows)
        for (int i = 0; i < 9; ++i)
            if (minirows >> i & 1) table[minirows] |= 7u << (9 * (i / 3) + 3 * (i % 3));
    return table;
}
// The other cells of a cell's row and box within its band; the box holds
// the rest of the column's cells in the band.
constexpr auto make_band_peers() {
    std::array<std::uint32_t, 27> table{};
    for (int p = 0; p < 27; ++p) {
        const std::uint32_t row = kRowCells << (9 * (p / 9));
        const std::uint32_t box = kBoxCells << (3 * (p % 9 / 3));
        table[p] = (row | box) & ~(1u << p);
    }
    return table;
}

// A row's nine cells when exactly one is set, else none.
constexpr auto make_lone_cell() {
    std::array<std::uint32_t, 512> table{};
    for (unsigned row = 1; row < 512; ++row)
        if ((row & (row - 1)) == 0) table[row] = row;
    return table;
}

constexpr auto kLoneCell = make_lone_cell();
constexpr auto kAllowedMinirows = make_allowed_minirows();
constexpr auto kRowBoxes = make_row_boxes();
constexpr auto kMinirowCells = make_minirow_cells();
constexpr auto kBandPeers = make_band_peers();

constexpr std::uint32_t column_cells(int column) {
    return 0x40201u << column;
}

// Where each digit may still go: entry 3 * digit + band (digit 0-8).
struct Bands {
    std::array<std::uint32_t, 27> candidates;
    std::array<std::uint32_t, 3> open;  // cells not yet placed
    std::uint32_t unsettled;            // entries whose band has changed

    // Places digit d at position p of band b; false when it may not go there.
    // Entries are cleared without branches: which of them lose a cell is
    // hard to predict.
    bool place(int d, int b, int p) {
        const std::uint32_t bit = 1u << p;
        const int entry = 3 * d + b;
        const std::uint32_t kept = candidates[entry];
        if ((kept & open[b] & bit) == 0) return false;
        open[b] &= ~bit;
        for (int other = b; other < 27; other += 3) {
            const std::uint32_t cells = candidates[other];
            candidates[other] = cells & ~bit;
            unsettled |= (cells >> p & 1) << other;
        }
        const std::uint32_t column = column_cells(p % 9);
        for (int other = 3 * d; other < 3 * d + 3; ++other) {
            const std::uint32_t cells = candidates[other];
            candidates[other] = cells & ~column;
            unsettled |= static_cast<std::uint32_t>((cells & column) != 0) << other;
        }
        // The band peers hold the rest of the column in the band, not the cell.
        candidates[entry] = kept & ~kBandPeers[p];
        return true;
    }

    // Keeps the digit of `entry` to the mini-rows some pattern can still use
    // and places it where a row of the band has one cell left. False when no
    // pattern is left.
    bool settle(int entry) {
        const int b = entry % 3;
        std::uint32_t cells = candidates[entry];
        const unsigned occupied = kRowBoxes[cells & kRowCells] |
                                  kRowBoxes[cells >> 9 & kRowCells] << 3 |
                                  kRowBoxes[cells >> 18] << 6;
        const unsigned allowed = kAllowedMinirows[occupied];
        if (allowed == 0) return false;
        cells &= kMinirowCells[allowed];
        candidates[entry] = cells;
        // A row left with one cell: the digit goes there. Placing it may
        // empty the other singles' boxes; place then reports the contradiction.
        const std::uint32_t singles =
            (kLoneCell[cells & kRowCells] | kLoneCell[cells >> 9 & kRowCells] << 9 |
             kLoneCell[cells >> 18] << 18) &
            open[b];
        for (std::uint32_t left = singles; left != 0; left &= left - 1)
            if (!place(entry / 3, b, std::countr_zero(left))) return false;
        return true;
    }

    // Places every cell with one candidate left: 1 when some were placed, 0
    // when none, -1 when some open cell has no candidate.
    int place_naked_singles() {
        int placed = 0;
        for (int b = 0; b < 3; ++b) {
            std::uint32_t one = 0, two = 0;
            for (int entry = b; entry < 27; entry += 3) {
                two |= one & candidates[entry];
                one |= candidates[entry];
            }
            if ((open[b] & ~one) != 0) return -1;
            for (std::uint32_t singles = open[b] & ~two; singles != 0; singles &= singles - 1) {
                const int p = std::countr_zero(singles);
                int d = 0;
                while (d < 9 && (candidates[3 * d + b] >> p & 1) == 0) ++d;
                if (d == 9 || !place(d, b, p)) return -1;
                placed = 1;
            }
        }
        return placed;
    }

    // Places each digit that has one cell left in a column: 1 when some were
    // placed, 0 when none, -1 when a digit has no place left in a column.
    int place_column_singles() {
        int placed = 0;
        for (int d = 0; d < 9; ++d) {
            std::uint32_t once = 0, twice = 0, unplaced = 0;
            for (int b = 0; b < 3; ++b) {
                const std::uint32_t cells = candidates[3 * d + b];
                const std::uint32_t r0 = cells & kRowCells, r1 = cells >> 9 & kRowCells,
                                    r2 = cells >> 18;
                const std::uint32_t band_once = r0 | r1 | r2;
                twice |= (once & band_once) | (r0 & r1) | (r0 & r2) | (r1 & r2);
                once |= band_once;
                const std::uint32_t open_cells = cells & open[b];
                unplaced |= (open_cells | open_cells >> 9 | open_cells >> 18) & kRowCells;
            }
            if (once != kRowCells) return -1;
            for (std::uint32_t singles = once & ~twice & unplaced; singles != 0;
                 singles &= singles - 1) {
                const std::uint32_t column = column_cells(std::countr_zero(singles));
                const int b = (candidates[3 * d + 1] & column) != 0   ? 1
                              : (candidates[3 * d + 2] & column) != 0 ? 2
                                                                      : 0;
                const std::uint32_t cell = candidates[3 * d + b] & column;
                // A placement just made may have taken the cell.
                if (cell == 0 || !place(d, b, std::countr_zero(cell))) return -1;
                placed = 1;
            }
        }
        return placed;
    }

    // Places the digit of `entry` where a row or a box of the band has one
    // cell left for it; false when a placement collides.
    bool settle_singles(int entry) {
        const int b = entry % 3;
        const std::uint32_t cells = candidates[entry];
        std::uint32_t lone = kLoneCell[cells & kRowCells] | kLoneCell[cells >> 9 & kRowCells] << 9 |
                             kLoneCell[cells >> 18] << 18;
        for (int box = 0; box < 3; ++box) {
            const std::uint32_t in_box = cells & kBoxCells << (3 * box);
            if ((in_box & (in_box - 1)) == 0) lone |= in_box;
        }
        for (lone &= open[b]; lone != 0; lone &= lone - 1)
            if (!place(entry / 3, b, std::countr_zero(lone))) return false;
        return true;
    }

    // Places what follows until nothing does: with `patterns` each digit also
    // keeps to the mini-rows its patterns allow; otherwise only naked and
    // hidden singles are placed. False at a contradiction.
    template <bool patterns = true>
    bool propagate() {
        for (;;) {
            while (unsettled != 0) {
                const int entry = std::countr_zero(unsettled);
                unsettled &= unsettled - 1;
                if (!(patterns ? settle(entry) : settle_singles(entry))) return false;
            }
            int placed = place_naked_singles();
            if (placed == 0) placed = place_column_singles();
            if (placed < 0) return false;
            if (placed == 0) return true;
        }
    }

    bool solved() const { return (open[0] | open[1] | open[2]) == 0; }

    void write(CellGrid& grid) const {
        for (int entry = 0; entry < 27; ++entry)
            for (std::uint32_t cells = candidates[entry]; cells != 0; cells &= cells - 1)
                grid[27 * (entry % 3) + std::countr_zero(cells)] =
                    static_cast<std::uint8_t>(entry / 3 + 1);
    }
};

struct Guess {
    int band;
    int position;
};

// An open cell with the fewest candidates: the first with two if there is
// one, else the first with the fewest.
Guess choose_guess(const Bands& s) {
    Guess best{-1, -1};
    int fewest = 10;
    for (int b = 0; b < 3; ++b) {
        std::uint32_t one = 0, two = 0, three = 0;
        for (int entry = b; entry < 27; entry += 3) {
            const std::uint32_t cells = s.candidates[entry];
            three |= two & cells;
            two |= one & cells;
            one |= cells;
        }
        if (const std::uint32_t pairs = s.open[b] & two & ~three; pairs != 0)
            return {b, std::countr_zero(pairs)};
        for (std::uint32_t cells = s.open[b]; cells != 0; cells &= cells - 1) {
            const int p = std::countr_zero(cells);
            int n = 0;
            for (int entry = b; entry < 27; entry += 3) n += s.candidates[entry] >> p & 1;
            if (n < fewest) {
                fewest = n;
                best = {b, p};
            }
        }
    }
    return best;
}

class Counter {
  public:
    Counter(int limit, CellGrid& solution, const std::atomic<bool>* cancel)
        : limit_(limit), solution_(solution), cancel_(cancel) {}

    // `s` has been propagated.
    void search(const Bands& s) {
        if (s.solved()) {
            if (++count_ == 1) s.write(solution_);
            return;
        }
        const Guess guess = choose_guess(s);
        for (int d = 0; d < 9; ++d) {
            if ((s.candidates[3 * d + guess.band] >> guess.position & 1) == 0) continue;
            if (count_ >= limit_ || stopped()) return;
            Bands child = s;
            if (child.place(d, guess.band, guess.position) && child.propagate()) search(child);
        }
    }

    int count() const { return count_; }

  private:
    bool stopped() const { return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed); }

    const int limit_;
    CellGrid& solution_;
    const std::atomic<bool>* cancel_;
    int count_ = 0;
};

}  // namespace

namespace {

// The givens of `puzzle` placed, all at once: each digit may go where no
// given of it sees the cell and no other given stands. False when they
// contradict: a value above 9, or a digit twice in a unit (which a search
// over a sparse grid would find only after trying its completions).
bool start_from(const CellGrid& puzzle, Bands& s) {
    std::array<std::uint32_t, 27> givens{};
    std::array<std::uint32_t, 3> taken{};
    for (int k = 0; k < kCellCount; ++k) {
        const int value = puzzle[k];
        if (value == 0) continue;
        if (value > 9) return false;
        const std::uint32_t bit = 1u << (k % 27);
        givens[3 * (value - 1) + k / 27] |= bit;
        taken[k / 27] |= bit;
    }
    for (int b = 0; b < 3; ++b) s.open[b] = kBandCells & ~taken[b];
    for (int d = 0; d < 9; ++d) {
        std::uint32_t columns = 0;
        int placed = 0, lines = 0, boxes = 0;
        std::array<std::uint32_t, 3> seen{};
        for (int b = 0; b < 3; ++b) {
            const std::uint32_t cells = givens[3 * d + b];
            const std::uint32_t r0 = cells & kRowCells, r1 = cells >> 9 & kRowCells,
                                r2 = cells >> 18;
            // The mini-rows of every row in the boxes the digit is given in.
            const unsigned box_set = kRowBoxes[r0 | r1 | r2];
            const unsigned box_minirows = box_set * 0x49u;
            seen[b] = (r0 != 0 ? kRowCells : 0) | (r1 != 0 ? kRowCells << 9 : 0) |
                      (r2 != 0 ? kRowCells << 18 : 0) | kMinirowCells[box_minirows];
            columns |= r0 | r1 | r2;
            placed += popcount9(r0) + popcount9(r1) + popcount9(r2);
            lines += (r0 != 0) + (r1 != 0) + (r2 != 0);
            boxes += popcount9(box_set);
        }
        if (lines != placed || boxes != placed || popcount9(columns) != placed) return false;
        const std::uint32_t column_cells_seen = columns | columns << 9 | columns << 18;
        for (int b = 0; b < 3; ++b)
            s.candidates[3 * d + b] =
                (s.open[b] & ~(seen[b] | column_cells_seen)) | givens[3 * d + b];
    }
    s.unsettled = kAllEntries;
    return true;
}

}  // namespace

int count_by_bits(const CellGrid& puzzle, int limit, CellGrid& solution,
                  const std::atomic<bool>* cancel) {
    Bands s;
    if (!start_from(puzzle, s) || !s.propagate()) return 0;
    Counter counter(std::max(limit, 2), solution, cancel);
    counter.search(s);
    return counter.count();
}

bool forced_by_givens(const CellGrid& puzzle, int cell, int digit) {
    unsigned seen = 1u << digit;
    for (const int peer : peers[cell]) seen |= 1u << puzzle[peer];
    if ((seen & 0x3FE) == 0x3FE) return true;
    unsigned rows = 0, columns = 0, boxes = 0;
    for (int k = 0; k < kCellCount; ++k)
        if (puzzle[k] == digit) {
            rows |= 1u << row_of(k);
            columns |= 1u << column_of(k);
            boxes |= 1u << box_of_cell[k];
        }
    const auto open_place = [&](int k) {
        return k != cell && puzzle[k] == 0 && (rows >> row_of(k) & 1) == 0 &&
               (columns >> column_of(k) & 1) == 0 && (boxes >> box_of_cell[k] & 1) == 0;
    };
    for (const int unit : {row_of(cell), 9 + column_of(cell), 18 + box_of_cell[cell]}) {
        bool other_place = false;
        for (const int k : unit_cells[unit]) other_place = other_place || open_place(k);
        if (!other_place) return true;
    }
    return false;
}

namespace {

// Whether a solution of `s` has something other than `digit` in `cell`; if
// so, `other` holds one.
bool differs_in(Bands s, int cell, int digit, CellGrid& other) {
    const int entry = 3 * (digit - 1) + cell / 27;
    s.candidates[entry] &= ~(1u << (cell % 27));
    s.unsettled = kAllEntries;
    if (!s.propagate()) return false;
    Counter counter(1, other, nullptr);
    counter.search(s);
    return counter.count() > 0;
}

}  // namespace

bool solved_by_singles(const CellGrid& puzzle) {
    Bands s;
    return start_from(puzzle, s) && s.propagate<false>() && s.solved();
}

bool has_solution_without(const CellGrid& puzzle, int cell, int digit) {
    Bands s;
    CellGrid other;
    return start_from(puzzle, s) && differs_in(s, cell, digit, other);
}

RemovalCheck check_removal(const CellGrid& puzzle, const CellGrid& solution, int cell, int mirror,
                           bool try_singles, CellGrid& other) {
    Bands s;
    if (!start_from(puzzle, s)) return RemovalCheck::differs;
    // What the singles place holds in every solution, so the search below
    // starts from there.
    if (try_singles && s.propagate<false>() && s.solved()) return RemovalCheck::singles;
    if (differs_in(s, cell, solution[cell], other)) return RemovalCheck::differs;
    if (mirror == cell) return RemovalCheck::unique;
    const int b = cell / 27, p = cell % 27;
    if ((s.open[b] >> p & 1) != 0) s.place(solution[cell] - 1, b, p);
    return differs_in(s, mirror, solution[mirror], other) ? RemovalCheck::differs
                                                          : RemovalCheck::unique;
}

}  // namespace engine
