// Bringing files into per-user folders the program has just made: the
// settings and the working puzzle of a copy that kept them beside the
// program, and the puzzle files shipped with it.
#pragma once

#include <filesystem>

#include "utility/profile.h"

namespace app {

// Copies `source` to `target` and reads the copy back: true only when the
// copy holds exactly the source's bytes. A failed copy leaves no target.
bool copy_verified(const std::filesystem::path& source, const std::filesystem::path& target);

// Moves the settings file and copies the working puzzle from `program_folder`
// into the just-made `settings_folder`. The old settings file is deleted only
// after its copy is verified; then `settings` points at the copy, whose
// last-used file and export folder are cleared. False when the settings file
// could not be moved: the old one is then left in place.
bool migrate_settings(const std::filesystem::path& program_folder,
                      const std::filesystem::path& settings_folder, utility::Profile& settings);

// Copies every regular file named "*.sdk" (any case) in `source` into `target`,
// replacing files of the same name; failures are skipped.
void copy_puzzle_files(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace app
