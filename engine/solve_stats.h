// What one solve needed: a counter per technique, the guesses, the rating and
// the number of solutions found.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

// Layout shared with callers that reserve 80 bytes:
//   [0..14] technique counters, in the order of the technique language keys
//   [15] guesses   [16] rating   [17] solutions   [18..19] reserved, only cleared
struct SolveStats {
    std::int32_t naked_single = 0;
    std::int32_t hidden_single = 0;
    std::int32_t naked_pairs = 0;
    std::int32_t hidden_pairs = 0;
    std::int32_t locked_candidates = 0;
    std::int32_t naked_triples = 0;
    std::int32_t hidden_triples = 0;
    std::int32_t naked_quads = 0;
    std::int32_t hidden_quads = 0;
    std::int32_t x_wing = 0;
    std::int32_t swordfish = 0;
    std::int32_t jellyfish = 0;
    std::int32_t xy_wing = 0;
    std::int32_t colors = 0;
    std::int32_t multicolors = 0;
    // Guessed cells at which exactly one digit led to solutions.
    std::int32_t guesses = 0;
    // 1-8, written by rate_puzzle only.
    std::int32_t rating = 0;
    // Solutions found; count_solutions takes its limit from here.
    std::int32_t solutions = 0;
    std::int32_t reserved[2] = {};
};
static_assert(sizeof(SolveStats) == 80);

// Counters 0-15 (naked_single ... guesses), the record level 9 compares.
inline constexpr int kCounterCount = 16;
using CounterRecord = std::array<std::int32_t, kCounterCount>;

inline constexpr std::array<std::string_view, kCounterCount> kCounterNames = {
    "naked_single",      "hidden_single", "naked_pairs",    "hidden_pairs",
    "locked_candidates", "naked_triples", "hidden_triples", "naked_quads",
    "hidden_quads",      "x_wing",        "swordfish",      "jellyfish",
    "xy_wing",           "colors",        "multicolors",    "guesses"};

constexpr CounterRecord counters_of(const SolveStats& s) {
    return {s.naked_single,      s.hidden_single, s.naked_pairs,    s.hidden_pairs,
            s.locked_candidates, s.naked_triples, s.hidden_triples, s.naked_quads,
            s.hidden_quads,      s.x_wing,        s.swordfish,      s.jellyfish,
            s.xy_wing,           s.colors,        s.multicolors,    s.guesses};
}

}  // namespace engine
