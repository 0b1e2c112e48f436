// The puzzle information of Info: the rating statistics, the time the rating
// took and the number of filled cells. Until the information window exists
// they are shown in a message box under its caption.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/language_module.h"
#include "engine/solve_stats.h"

class QWidget;

namespace app::window {

// The information text: the solutions, for a unique puzzle its level and the
// techniques it needed, and the filled cells (CR LF between lines, tabs
// before the figures).
std::string puzzle_information_text(const dialogs::LanguageModule& language,
                                    const engine::SolveStats& stats, int filled);

// Beeps (default for a unique puzzle, error otherwise) and shows the text.
void show_puzzle_information(QWidget* parent, const dialogs::LanguageModule& language,
                             const engine::SolveStats& stats, int filled,
                             std::int64_t milliseconds);

}  // namespace app::window
