/*
 * Checks the naked pair, triple and quad searches on hand-built masks and against a plain
 * enumeration of the definition on real states. run counts the candidates from the masks first,
 * because each search takes those counts. It then seeds the target with the masks and gathers
 * result, marks and target into an Outcome compared as a whole. The result is the lowest cell, in
 * unit order, that loses a digit, plus one. Pairs are expected to scan all rows, then all columns,
 * then all boxes, while triples and quads interleave the row, column and box of each index.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/subsets.h"
#include "tests/engine/technique_states.h"

namespace {

using engine::CandidateCounts;
using engine::CandidateGrid;
using engine::MarkGrid;
using engine::Mask;

// Unites digit_bit of each listed digit; order and repeats do not matter, so {3, 1} equals {1, 3}.
Mask digits(std::initializer_list<int> list) {
    Mask mask = 0;
    for (const int d : list) mask |= engine::digit_bit(d);
    return mask;
}

CandidateGrid all_digits() {
    CandidateGrid masks;
    masks.fill(engine::kDigitBits);
    return masks;
}

struct Outcome {
    int result = 0;
    MarkGrid marks{};
    CandidateGrid target{};
    bool operator==(const Outcome&) const = default;
};

using NakedSearch = int (*)(const CandidateGrid&, MarkGrid*, const CandidateCounts&,
                            CandidateGrid*);

Outcome run(NakedSearch search, const CandidateGrid& masks) {
    CandidateCounts counts;
    // The counts are derived from the masks, so a test that changes the masks must recount before
    // it calls a search again.
    engine::count_candidates(masks, counts);
    Outcome out;
    out.target = masks;
    out.result = search(masks, &out.marks, counts, &out.target);
    return out;
}

void expect_marks(const MarkGrid& marks, std::initializer_list<int> pattern,
                  std::initializer_list<int> targets) {
    MarkGrid expected{};
    for (const int cell : pattern) expected[cell] = engine::kMarkPattern;
    // Targets are written after pattern cells, so a cell listed in both ends as a target; unlisted
    // cells must be 0.
    for (const int cell : targets) expected[cell] = engine::kMarkTarget;
    EXPECT_EQ(marks, expected);
}

// --- hand-made cases ------------------------------------------------------

TEST(NakedPairs, PairThatRemovesNothingIsPassedOverForTheNextUnit) {
    CandidateGrid masks = all_digits();
    masks[0] = masks[1] = digits({1, 2});
    for (int cell = 2; cell < 9; ++cell) masks[cell] = digits({3, 4, 5, 6, 7, 8, 9});
    // Row 0 has nothing to lose; the same pair in box 0 does.
    const Outcome out = run(engine::find_naked_pairs, masks);
    // Rows 1-8 hold every digit in every cell, and columns 0 and 1 each hold only one two-digit
    // cell. Box 0 is therefore the first unit that loses, and the result is cell 9 plus one.
    EXPECT_EQ(out.result, 10);
    expect_marks(out.marks, {0, 1}, {9, 10, 11, 18, 19, 20});
    for (const int cell : {9, 10, 11, 18, 19, 20})
        EXPECT_EQ(out.target[cell], digits({3, 4, 5, 6, 7, 8, 9}));
    // Cell 2 shares row 0 and box 0 with the pair but holds neither 1 nor 2, so it stays
    // untouched.
    EXPECT_EQ(out.target[2], masks[2]);
}

TEST(NakedPairs, SolverFormChangesTheMasksLikeTheHintsTarget) {
    CandidateGrid masks = all_digits();
    masks[40] = masks[44] = digits({5, 7});
    const Outcome hint = run(engine::find_naked_pairs, masks);
    EXPECT_EQ(hint.result, 37);  // row 4: the lowest cell that lost a digit
    CandidateCounts counts;
    engine::count_candidates(masks, counts);
    // The solver form writes into the masks directly and returns 1 here; the changed masks must
    // match the hint's target exactly.
    EXPECT_EQ(engine::apply_naked_pairs(masks, counts), 1);
    EXPECT_EQ(masks, hint.target);
    // The same pair again has nothing left to remove and is passed over.
    engine::count_candidates(masks, counts);
    const CandidateGrid settled = masks;
    EXPECT_EQ(engine::apply_naked_pairs(masks, counts), 0);
    EXPECT_EQ(masks, settled);
}

TEST(NakedTriples, RowWhoseOnlyEmptyCellsAreTheTripleIsSkippedForColumnZero) {
    CandidateGrid masks{};  // every cell filled ...
    masks[6] = digits({7, 8});
    masks[7] = digits({8, 9});
    masks[8] = digits({7, 9});
    masks[9] = digits({1, 2});
    masks[18] = digits({2, 3});
    masks[27] = digits({1, 3});
    for (int cell = 36; cell < 81; cell += 9) masks[cell] = engine::kDigitBits;
    const Outcome out = run(engine::find_naked_triples, masks);
    // Row 0's only non-empty masks are cells 6-8, and they form the triple {7, 8, 9}, so the
    // triple is the row's whole union and is skipped. Column 0 comes next; its cells 36-72 lose
    // 1-3, the first being 36.
    EXPECT_EQ(out.result, 37);
    expect_marks(out.marks, {9, 18, 27}, {36, 45, 54, 63, 72});
    EXPECT_EQ(out.target[36], digits({4, 5, 6, 7, 8, 9}));
}

TEST(NakedTriples, TripleBesideAPairThatRemovesNothingIsPassedOver) {
    CandidateGrid masks{};
    masks[0] = masks[1] = masks[2] = digits({1, 2, 3});
    masks[3] = masks[4] = digits({4, 5});
    masks[9] = digits({1, 2});
    masks[18] = digits({2, 3});
    for (int cell = 27; cell < 81; cell += 9) masks[cell] = engine::kDigitBits;
    // Row 0 yields nothing; column 0 holds the triple 0, 9, 18.
    const Outcome out = run(engine::find_naked_triples, masks);
    // Row 0's triple 0, 1, 2 has no other cell holding 1-3, and any set with the pair cells 3 and
    // 4 spans more than three digits, so row 0 yields nothing.
    EXPECT_EQ(out.result, 28);
    expect_marks(out.marks, {0, 9, 18}, {27, 36, 45, 54, 63, 72});
}

// Four cells confined to three digits (a contradiction): the triple's digits
// are all the row holds, so it is not reported, though a fourth cell holds them.
TEST(NakedTriples, TripleHoldingEveryDigitOfItsUnitIsNotReported) {
    CandidateGrid masks{};
    masks[0] = digits({1, 2});
    masks[1] = digits({2, 3});
    masks[2] = digits({1, 3});
    masks[3] = digits({1, 2, 3});
    // Row 0 and box 0 hold only {1, 2, 3}, which equals the triple's digits, so the triple is
    // rejected.
    EXPECT_EQ(run(engine::find_naked_triples, masks).result, 0);
    masks[4] = digits({1, 2, 3, 4});  // now the triples' digits are not the whole row's
    // Cell 4 has four candidates and cannot join the triple, but it widens the row's union; cells
    // 0-2 stay the triple, and cell 3 is the first to lose, giving 4.
    EXPECT_EQ(run(engine::find_naked_triples, masks).result, 4);
}

TEST(NakedQuads, FourCellsOfTwoCandidatesInABox) {
    CandidateGrid masks = all_digits();
    masks[30] = digits({1, 2});
    masks[40] = digits({2, 3});
    masks[48] = digits({3, 4});
    masks[50] = digits({1, 4});
    const Outcome out = run(engine::find_naked_quads, masks);
    EXPECT_EQ(out.result, 32);  // box 4; its cells 31, 32, 39, 41, 49 lose 1-4
    expect_marks(out.marks, {30, 40, 48, 50}, {31, 32, 39, 41, 49});
    EXPECT_EQ(out.target[31], digits({5, 6, 7, 8, 9}));
    // Cell 33 shares only row 3 with cell 30, outside the quad's box, so it keeps every digit.
    EXPECT_EQ(out.target[33], engine::kDigitBits);
}

TEST(NakedSubsets, NoTargetChangesNothingAndReportsTheSame) {
    CandidateGrid masks = all_digits();
    masks[30] = digits({1, 2});
    masks[40] = digits({2, 3});
    masks[48] = digits({3, 1});
    masks[50] = digits({1, 2});
    masks[0] = digits({5, 6});  // a quad in row 0
    masks[1] = digits({6, 7});
    masks[2] = digits({7, 8});
    masks[3] = digits({8, 5});
    CandidateCounts counts;
    // Box 4 has four cells within {1, 2, 3} and row 0 a quad of {5, 6, 7, 8}, so every size finds
    // something; EXPECT_NE below checks this.
    engine::count_candidates(masks, counts);
    for (const NakedSearch search :
         {engine::find_naked_pairs, engine::find_naked_triples, engine::find_naked_quads}) {
        const Outcome with_target = run(search, masks);
        MarkGrid marks;
        const CandidateGrid before = masks;
        // The marks start uninitialised but must equal the hint's marks, so the search writes
        // every mark; with a null target the masks stay as they were.
        EXPECT_EQ(search(masks, &marks, counts, nullptr), with_target.result);
        EXPECT_EQ(marks, with_target.marks);
        EXPECT_EQ(masks, before);
        EXPECT_NE(with_target.result, 0);
    }
}

// --- against the definition on real states --------------------------------

// The definition, enumerated plainly: units in the given order, `size` cells
// of 2..size candidates in unit order, exactly `size` digits together.
Outcome reference_naked(const CandidateGrid& masks, int size, bool row_column_box_by_index) {
    Outcome out;
    out.target = masks;
    for (int n = 0; n < 27; ++n) {
        // With by-index order, n runs row 0, column 0, box 0, row 1 and so on; otherwise all nine
        // rows come first, then the columns, then the boxes.
        const auto kind = static_cast<engine::UnitKind>(row_column_box_by_index ? n % 3 : n / 9);
        const auto& unit = engine::cells_of(kind, row_column_box_by_index ? n / 3 : n % 9);
        Mask unit_union = 0;
        for (const int cell : unit) unit_union |= masks[cell];
        std::function<bool(int, int, unsigned, Mask)> choose = [&](int first, int left,
                                                                   unsigned chosen, Mask together) {
            if (left == 0) {
                if (engine::popcount9(together) != size) return false;
                // For triples and quads, a subset holding every digit its unit holds is rejected
                // even if another cell shares its digits; pairs have no such check.
                if (size > 2 && together == unit_union) return false;
                // lowest is the first unchosen cell, in unit order, that shares a subset digit. If
                // there is none, this combination removes nothing and the next one is tried.
                int lowest = -1;
                for (int i = 0; i < 9; ++i)
                    if ((chosen >> i & 1u) == 0 && (masks[unit[i]] & together) != 0 && lowest < 0)
                        lowest = unit[i];
                if (lowest < 0) return false;
                for (int i = 0; i < 9; ++i) {
                    if ((chosen >> i & 1u) != 0) {
                        out.marks[unit[i]] = engine::kMarkPattern;
                    } else if ((masks[unit[i]] & together) != 0) {
                        out.marks[unit[i]] = engine::kMarkTarget;
                        out.target[unit[i]] &= ~together;
                    }
                }
                out.result = lowest + 1;
                return true;
            }
            for (int i = first; i < 9; ++i) {
                const int candidates = engine::popcount9(masks[unit[i]]);
                // Cells with fewer than two candidates, or more than size, never join a subset.
                if (candidates < 2 || candidates > size) continue;
                if (choose(i + 1, left - 1, chosen | 1u << i, together | masks[unit[i]]))
                    return true;
            }
            return false;
        };
        // The first unit with a combination that removes something ends the search.
        if (choose(0, size, 0, 0)) return out;
    }
    return out;
}

TEST(NakedSubsets, AgreeWithTheDefinitionOnRealStates) {
    TECHNIQUE_STATES_OR_SKIP(states, "top1465.txt", 300);
    struct Case {
        const char* name;
        NakedSearch search;
        int size;
        bool by_index;
    };
    // Pairs scan the unit kinds in blocks, while triples and quads interleave by index, matching
    // the order each search must report in.
    const Case cases[] = {{"pairs", engine::find_naked_pairs, 2, false},
                          {"triples", engine::find_naked_triples, 3, true},
                          {"quads", engine::find_naked_quads, 4, true}};
    for (const Case& c : cases) {
        int found = 0;
        for (std::size_t s = 0; s < states.size(); ++s) {
            const Outcome expected = reference_naked(states[s].masks, c.size, c.by_index);
            ASSERT_EQ(run(c.search, states[s].masks), expected) << c.name << ", state " << s;
            found += expected.result != 0;
        }
        // Requiring more than 20 findings keeps agreement from resting on states where neither
        // side finds a subset.
        EXPECT_GT(found, 20) << c.name << ": too few findings to trust the comparison";
    }
}

}  // namespace
