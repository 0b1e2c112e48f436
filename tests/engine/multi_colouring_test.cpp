#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

#include "engine/colouring.h"
#include "tests/engine/candidate_pictures.h"

namespace {

using engine::CandidateGrid;
using engine::ColourArea;
using engine::MarkGrid;

std::unique_ptr<ColourArea> stale_area() {
    auto area = std::make_unique<ColourArea>();
    std::memset(area.get(), 0x77, sizeof(ColourArea));
    return area;
}

// As the solvers call it: after a Colors search on the same masks found nothing.
pictures::Search multicolors_search() {
    return [](const CandidateGrid& masks, CandidateGrid* target, MarkGrid& marks) {
        auto area = stale_area();
        EXPECT_EQ(engine::find_colors(masks, *area, nullptr, nullptr), 0);
        return engine::find_multicolors(*area, target, &marks);
    };
}

// Digit 8. Chain 1: cells 1 (A), 7 (B), 70 (A); chain 2: cells 11 (A), 65 (B).
// Colour A of chain 1 sees colour A of chain 2 in box 0 and colour B in row 7.
constexpr const char* kTwoChains =
    ".x.....x. ..x...... x........ ......... ......... ......... ......... ..x..x.x. .........";

TEST(MultiColors, RemovesTheColourThatSeesBothColoursOfAnotherChain) {
    const CandidateGrid masks = pictures::digit_picture(8, kTwoChains);
    const pictures::Outcome found = pictures::run_all_target_forms(masks, multicolors_search());
    EXPECT_EQ(found.result, 2);
    EXPECT_EQ(pictures::marks_picture(found.marks),
              pictures::normalised(".1.....2. ..4...... ......... ......... ......... ......... "
                                   "......... ..5....1. ........."));
    CandidateGrid expected = masks;
    expected[1] = expected[70] = 0;
    EXPECT_EQ(found.target, expected);

    CandidateGrid target = masks;
    auto area = stale_area();
    engine::find_colors(masks, *area, nullptr, nullptr);
    EXPECT_EQ(area->most_chains, 2);
    EXPECT_EQ(engine::find_multicolors(*area, &target, nullptr), 2) << "without marks";
    EXPECT_EQ(target, expected);
}

TEST(MultiColors, FindsNothingWithoutAPriorColorsSearch) {
    auto area = std::make_unique<ColourArea>();  // zero-filled, as a fresh job's
    MarkGrid marks;
    marks.fill(99);
    CandidateGrid target = pictures::digit_picture(8, kTwoChains);
    const CandidateGrid before = target;
    EXPECT_EQ(engine::find_multicolors(*area, &target, &marks), 0);
    EXPECT_EQ(marks, MarkGrid{});
    EXPECT_EQ(target, before);
}

// Eleven chains of digit 9. Colour A of chain 11 (cells 66 and 80) sees both
// colours of chain 5 (cells 21 and 26): a finding, but beyond the ninth chain.
constexpr const char* kElevenChains =
    "...x...x. x...x.xxx ...x....x .x.x..... ..xx.xx.. .x.x..... .x.x..... ...x...x. xxx.xx..x";

TEST(MultiColors, ChainsBeyondTheNinthAreNotCompared) {
    const CandidateGrid masks = pictures::digit_picture(9, kElevenChains);
    auto area = stale_area();
    ASSERT_EQ(engine::find_colors(masks, *area, nullptr, nullptr), 0);
    EXPECT_EQ(area->chains[8], 11);
    EXPECT_EQ(area->most_chains, 11);
    const pictures::Outcome found = pictures::run_all_target_forms(masks, multicolors_search());
    EXPECT_EQ(found.result, 0);
    EXPECT_EQ(found.marks, MarkGrid{});
    EXPECT_EQ(found.target, masks);
}

// More chains than four bits can number (a work area no Colors search on real
// masks leaves, where every paired cell is its own chain): numbering stops
// at 15 and no label reaches into the colour bits.
TEST(MultiColors, NumbersAtMostFifteenChainsOfADigit) {
    auto area = std::make_unique<ColourArea>();
    area->chains[0] = 20;
    for (int k = 0; k < engine::kCellCount; ++k)
        area->cells[0][k] = {k % 4 == 0 ? engine::kColourVisited : engine::kColourNone,
                             engine::kColourNone, engine::kColourNone, engine::kColourNone};
    CandidateGrid target{};
    target.fill(engine::kDigitBits);
    EXPECT_EQ(engine::find_multicolors(*area, &target, nullptr), 0);
    EXPECT_EQ(area->chains[0], 15);
    int numbered = 0;
    for (int k = 0; k < engine::kCellCount; ++k) {
        const std::uint16_t label = area->labels[k];
        if (k % 4 != 0 || numbered == 15) {
            EXPECT_EQ(label, 0) << "cell " << k;
            continue;
        }
        ++numbered;
        EXPECT_EQ(label, numbered | engine::kColourA) << "cell " << k;
    }
    EXPECT_EQ(numbered, 15);
}

// A work area with arbitrary states and partners, as if left by something
// else: the search must stay inside its arrays.
TEST(MultiColors, SurvivesAnyWorkArea) {
    std::mt19937 random(20261212);
    const std::uint16_t states[] = {engine::kColourNone,
                                    engine::kColourUnpaired,
                                    engine::kColourPaired,
                                    engine::kColourVisited,
                                    0,
                                    0xFFFF};
    for (int round = 0; round < 200; ++round) {
        auto area = std::make_unique<ColourArea>();
        for (auto& chains : area->chains) chains = static_cast<std::int32_t>(random() % 40) - 5;
        for (auto& digit : area->cells)
            for (auto& cell : digit) {
                cell.state = states[random() % std::size(states)];
                cell.row_partner = static_cast<std::uint16_t>(random() % 100);
                cell.column_partner = static_cast<std::uint16_t>(random());
                cell.box_partner = static_cast<std::uint16_t>(random() % 81);
            }
        for (auto& label : area->labels) label = static_cast<std::uint16_t>(random());
        const bool compares = std::any_of(std::begin(area->chains), std::end(area->chains),
                                          [](std::int32_t chains) { return chains >= 2; });
        CandidateGrid target{};
        target.fill(engine::kDigitBits);
        MarkGrid marks;
        const int result = engine::find_multicolors(*area, &target, &marks);
        EXPECT_GE(result, 0);
        EXPECT_LE(result, engine::kCellCount);
        if (!compares) continue;
        for (const std::uint16_t label : area->labels) EXPECT_LE(label, 0x3F);
    }
}

}  // namespace
