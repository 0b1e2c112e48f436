// Colour marks, digit highlighting, candidate colouring and hint colours.
#include <algorithm>

#include "board/board.h"

namespace board {

void Board::set_mark(int cell, std::int32_t colour) {
    // Setting a mark also resets the fill and drops any hint colour; the cell is redrawn only when
    // one of the three differed.
    const bool changed = puzzle_.COLOR[cell] != colour || fill_[cell] != colour || hint_[cell] != 0;
    puzzle_.COLOR[cell] = colour;
    fill_[cell] = colour;
    hint_[cell] = 0;
    if (changed) view_.redraw_cell(cell);
}

void Board::remove_colour(std::int32_t colour) {
    for (int k = 1; k <= kCells; ++k)
        if (puzzle_.COLOR[k] == colour) set_mark(k, kNoColour);
}

bool Board::holds_or_shows(int cell, int d) const {
    // True when the cell holds d or shows d as a candidate.
    return digit(cell) == d || (visible_candidates(cell) & engine::digit_bit(d)) != 0;
}

void Board::highlight_digit(int d, std::int32_t colour, bool clear_first) {
    // Clearing first removes the colour from cells that no longer hold the digit.
    if (clear_first) remove_colour(colour);
    for (int k = 1; k <= kCells; ++k)
        if (holds_or_shows(k, d)) set_mark(k, colour);
}

void Board::reapply_highlight(int cell) {
    // A cell with the digit gets the highlight colour; one without it loses its mark only if that
    // mark is the highlight colour, so other colours stay.
    if (holds_or_shows(cell, last_colour_value_))
        set_mark(cell, last_colour_);
    else if (puzzle_.COLOR[cell] == last_colour_)
        set_mark(cell, kNoColour);
}

bool Board::reapply_last_highlight() {
    // With no valid digit or colour, the highlight is forgotten and false is returned.
    if (last_colour_value_ < 1 || last_colour_ < 1) {
        last_colour_value_ = 0;
        return false;
    }
    for (int k = 1; k <= kCells; ++k) reapply_highlight(k);
    return true;
}

int Board::ColourMark(int selector, std::int32_t colour) {
    // A non-zero colour cancels pair colouring before ClearHintColours, so that call does not
    // reapply it.
    if (colour != 0) last_tip_flags_ = 0;
    ClearHintColours();
    // White clears marks; white with kRemoveColour becomes kAll and clears every cell.
    if (colour == kWhite) {
        colour = kNoColour;
        if (selector == selector::kRemoveColour) selector = selector::kAll;
    }
    // Negative colours are raised to kNoColour.
    colour = std::max(colour, kNoColour);

    const int current = last_selected_;
    if (selector >= 1 && selector <= 9) {
        // Holding the right button adds to the existing highlight instead of replacing it.
        highlight_digit(selector, colour, colour > 0 && !view_.right_button_down());
        if (colour > 0) {
            last_colour_ = colour;
            last_colour_value_ = selector;
        }
        return 0;
    }
    switch (selector) {
        case selector::kCurrent:
        case selector::kToggle: {
            if (!is_cell(current)) return 0;
            const std::int32_t previous = puzzle_.COLOR[current];
            // Marking the current cell again with its own colour in toggle mode clears it. The
            // previous colour is returned only for these two selectors.
            const bool clear = selector == selector::kToggle && previous == colour;
            set_mark(current, clear ? kNoColour : colour);
            if (colour > 0) last_colour_ = colour;
            return previous;
        }
        case selector::kSync:
            // The colour value kSync asks only to copy the stored colours into the fills.
            if (colour == selector::kSync) {
                for (int k = 1; k <= kCells; ++k)
                    if (fill_[k] != puzzle_.COLOR[k]) {
                        fill_[k] = puzzle_.COLOR[k];
                        view_.redraw_cell(k);
                    }
                return 0;
            }
            // Otherwise the last digit highlight is reapplied; without one, control falls through
            // to forgetting the highlighted digit.
            if (reapply_last_highlight()) return 0;
            break;
        case selector::kAll:
            for (int k = 1; k <= kCells; ++k) set_mark(k, colour);
            break;
        case selector::kRow:
        case selector::kColumn:
        case selector::kBox: {
            if (!is_cell(current)) break;
            // This relies on kRow, kColumn and kBox following each other in the order of
            // engine::UnitKind. The engine works on cells 0 to 80, hence the -1 here and the +1
            // below.
            const auto kind = static_cast<engine::UnitKind>(selector - selector::kRow);
            const int index = kind == engine::kRow      ? engine::row_of(current - 1)
                              : kind == engine::kColumn ? engine::column_of(current - 1)
                                                        : engine::box_of_cell[current - 1];
            for (const int k : engine::cells_of(kind, index)) set_mark(k + 1, colour);
            break;
        }
        case selector::kRemoveColour:
            remove_colour(colour);
            break;
        default:
            break;
    }
    if (colour > 0) last_colour_ = colour;
    // Any selector other than a digit ends the remembered digit highlight.
    last_colour_value_ = 0;
    return 0;
}

// A new from_value (above 9 treated as 0) jumps straight to that digit. Otherwise the digit steps
// through 0-9 with wrap: last 9 with step +1 gives (9+1+10)%10 = 0, which removes the colour, and
// last 0 with step -1 gives 9.
void Board::CycleHighlight(int step, int from_value) {
    int d = 0;
    if (from_value >= 0 && from_value != cur_colour_value_) {
        d = from_value <= 9 ? from_value : 0;
        cur_colour_value_ = d;
    } else {
        d = (last_colour_value_ + (step > 0 ? 1 : -1) + 10) % 10;
    }
    last_colour_value_ = d;
    if (d >= 1)
        ColourMark(d, last_colour_);
    else
        ColourMark(selector::kRemoveColour, last_colour_);
}

// Marks every cell showing exactly two candidates, unmarks other cells in that colour, and returns
// the number marked. It also makes pair colouring the remembered tip.
int Board::apply_pair_colouring(std::int32_t colour) {
    int count = 0;
    for (int k = 1; k <= kCells; ++k) {
        if (engine::popcount9(visible_candidates(k)) == 2) {
            set_mark(k, colour);
            ++count;
        } else if (puzzle_.COLOR[k] == colour) {
            set_mark(k, kNoColour);
        }
    }
    last_tip_flags_ = kPairColouring;
    if (colour > 0) last_colour_ = colour;
    return count;
}

// Cell 0 recolours the whole board. A single cell is updated only while pair colouring is active,
// and 1 is returned only when that cell is marked.
int Board::ColourPairs(std::int32_t colour, int cell) {
    if (colour == kWhite) colour = kNoColour;
    if (cell == 0) {
        ClearHintColours();
        return apply_pair_colouring(colour);
    }
    if (!is_cell(cell) || last_tip_flags_ != kPairColouring) return 0;
    if (engine::popcount9(visible_candidates(cell)) == 2) {
        set_mark(cell, colour);
        return 1;
    }
    if (puzzle_.COLOR[cell] == colour) set_mark(cell, kNoColour);
    return 0;
}

// n is how many of the given digits the cell shows, and count is how many candidates it shows.
// With digits {3,7}: a cell showing {3,7} matches rules 3 and 5 and the default. A cell showing
// {3,5,7} fails rule 3 (count 3) and rule 5 but matches the default. Rule 2 needs any one digit.
// Non-matching cells keep their colours.
void Board::ColourCandidates(std::span<const int> digits, int rule, std::int32_t colour) {
    if (rule == kPairColouring) {
        ColourPairs(colour, 0);
        return;
    }
    ClearHintColours();
    if (colour == kWhite) colour = kNoColour;
    const int length = static_cast<int>(digits.size());
    for (int k = 1; k <= kCells; ++k) {
        if (digit(k) != 0) continue;
        const std::uint32_t shown = visible_candidates(k);
        const int n = static_cast<int>(std::count_if(digits.begin(), digits.end(), [&](int d) {
            return (shown & engine::digit_bit(static_cast<unsigned>(d))) != 0;
        }));
        const int count = engine::popcount9(shown);
        bool match = false;
        switch (rule) {
            case 2:
                match = n >= 1;
                break;
            case 3:
                match = n == length && length == count;
                break;
            case 5:
                match = count == 2 && n == (length == 1 ? 1 : 2);
                break;
            default:
                match = n == length;
                break;
        }
        if (match) set_mark(k, colour);
    }
    if (colour > 0) last_colour_ = colour;
}

void Board::SetHintColour(int cell, std::int32_t colour) {
    if (!is_cell(cell) || hint_[cell] == colour) return;
    hint_[cell] = colour;
    view_.redraw_cell(cell);
}

// When pair colouring is active with a colour, it is recomputed rather than dropped; then every
// hint colour is cleared.
void Board::ClearHintColours() {
    if (last_tip_flags_ == kPairColouring && last_colour_ > 0)
        apply_pair_colouring(last_colour_);
    else
        last_tip_flags_ = 0;
    for (int k = 1; k <= kCells; ++k) SetHintColour(k, 0);
}

}  // namespace board
