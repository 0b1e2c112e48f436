// The actions of the configuration file "ReDiZi.cfg" in the program folder:
// sections Settings (DocumentPath), Execute, Completed, Timer_n and Cell_n.
// Actions whose file cannot be found are left out; the list comes unsorted
// and not yet based on a puzzle (PlayActions::assign does that).
#pragma once

#include <filesystem>
#include <vector>

#include "app/play_actions.h"

namespace app {

inline constexpr int kMaxActionSections = 255;
inline constexpr std::size_t kLinkWidth = 1023;

// `program_folder` ends in "/". No configuration file, or no DocumentPath in
// it: no actions.
std::vector<PlayAction> read_play_actions(const std::filesystem::path& program_folder);

}  // namespace app
