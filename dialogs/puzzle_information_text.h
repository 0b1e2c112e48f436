// The text of the puzzle information window: the number of solutions, for a
// unique puzzle its level and the techniques it needed, and the filled cells.
#pragma once

#include <cstddef>
#include <string>

#include "dialogs/language_module.h"
#include "engine/solve_stats.h"

namespace dialogs {

// The most the window's text holds; longer texts (long translations) are cut.
inline constexpr std::size_t kInformationTextLimit = 511;

// CR LF between lines, a tab before each figure; Windows-1252 like the
// language texts it is made of.
std::string puzzle_information_text(const LanguageModule& language, const engine::SolveStats& stats,
                                    int filled);

}  // namespace dialogs
