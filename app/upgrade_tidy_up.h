// After an upgrade (the installer starts the program with the argument "did"):
// removes files of the program folder that newer ones replaced.
#pragma once

#include <filesystem>

#include "utility/profile.h"

namespace app {

// "Svensk.lng" goes when "Svenska.lng" is there (a chosen "svensk" becomes
// "Svenska"); the "worddocu" template pair goes when the "worddoku" pair is
// there. Names are matched regardless of case; failures are ignored.
void tidy_up_after_upgrade(const std::filesystem::path& program_folder, utility::Profile& settings);

}  // namespace app
