/*
 * Assembles the information text from language texts. It starts with a results line carrying the
 * solution count. Only for exactly one solution does it add the level name, one line per technique
 * whose counter is nonzero, and the number of guesses. The filled-cell count always ends the text,
 * and the whole is then cut to kInformationTextLimit bytes.
 */
#include "dialogs/puzzle_information_text.h"

#include <utility>

namespace dialogs {

namespace {

// The techniques in the order the information lists them (xy_wing before
// jellyfish, unlike the statistics record).
constexpr std::pair<LangKey, std::int32_t engine::SolveStats::*> kTechniqueLines[] = {
    {LangKey::naked_single, &engine::SolveStats::naked_single},
    {LangKey::hidden_single, &engine::SolveStats::hidden_single},
    {LangKey::naked_pairs, &engine::SolveStats::naked_pairs},
    {LangKey::hidden_pairs, &engine::SolveStats::hidden_pairs},
    {LangKey::locked_candidates, &engine::SolveStats::locked_candidates},
    {LangKey::naked_triples, &engine::SolveStats::naked_triples},
    {LangKey::hidden_triples, &engine::SolveStats::hidden_triples},
    {LangKey::naked_quads, &engine::SolveStats::naked_quads},
    {LangKey::hidden_quads, &engine::SolveStats::hidden_quads},
    {LangKey::x_wing, &engine::SolveStats::x_wing},
    {LangKey::swordfish, &engine::SolveStats::swordfish},
    {LangKey::xy_wing, &engine::SolveStats::xy_wing},
    {LangKey::jellyfish, &engine::SolveStats::jellyfish},
    {LangKey::colors, &engine::SolveStats::colors},
    {LangKey::multicolors, &engine::SolveStats::multicolors},
};

}  // namespace

std::string puzzle_information_text(const LanguageModule& language, const engine::SolveStats& stats,
                                    int filled) {
    // The solution count is passed to the Results text as a 64-bit argument.
    std::string text =
        "\r\n  " + language.GetLangText(LangKey::Results, {}, std::int64_t{stats.solutions});
    if (stats.solutions == 1) {
        // A rating outside 1 to 8 is shown as level 1. The level key is an offset from
        // ItemNewPuzzle1, so rating 3 uses ItemNewPuzzle1 + 2, and the eight level keys must
        // follow one another in LangKey.
        const int rating = stats.rating >= 1 && stats.rating <= 8 ? stats.rating : 1;
        const auto level =
            static_cast<LangKey>(static_cast<int>(LangKey::ItemNewPuzzle1) + rating - 1);
        text += "\t'" + language.GetLangText(level) + "'\r\n";
        // The pointers to members let one loop read each counter. Techniques with a zero counter
        // get no line.
        for (const auto& [key, counter] : kTechniqueLines)
            if (stats.*counter != 0)
                text += "\r\n " + language.GetLangText(key) + "\t" + std::to_string(stats.*counter);
        if (stats.guesses != 0)
            text += "\r\n\r\n " + language.GetLangText(LangKey::no_hints) + "\t" +
                    std::to_string(stats.guesses);
    }
    // " (81)" puts the total number of cells after the filled count.
    text += "\r\n\r\n  " + language.GetLangText(LangKey::Fields) + "\t" + std::to_string(filled) +
            " (81)";
    // The cut is at byte 511. It can fall inside a line, but not inside a character, because
    // Windows-1252 uses one byte per character.
    if (text.size() > kInformationTextLimit) text.resize(kInformationTextLimit);
    return text;
}

}  // namespace dialogs
