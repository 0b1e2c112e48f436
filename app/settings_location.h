// Where the settings file, the working puzzle and the user's puzzle files
// live: beside the program when the configuration file says so (a portable
// copy), else in per-user folders, into which the settings of an older copy
// kept beside the program move when those folders are first made.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "utility/profile.h"

namespace app {

// The per-user base folders: XDG data home and the documents folder; a folder
// that cannot be determined is nullopt and the program folder stands in.
struct UserFolders {
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> documents;
};

UserFolders user_folders_from_environment();

struct SettingsLocation {
    std::filesystem::path settings_folder;   // ends in "/"
    std::filesystem::path documents_folder;  // ends in "/"
    bool portable = false;                   // Installation=portable in the configuration
};

// A folder named by the configuration file (`ApplicationData`, `PersonalData`):
// "%programpath%" in any case stands for the program folder, a relative path
// is taken from the program folder. Empty when `value` is empty or names no
// existing folder.
std::filesystem::path configured_folder(std::string_view value,
                                        const std::filesystem::path& program_folder);

// Settles the settings and documents folders, moving old settings on the first
// run, and points `settings` at the settings file that is then in use.
SettingsLocation settle_folders(const std::filesystem::path& program_folder,
                                const utility::Profile& configuration, const UserFolders& user,
                                utility::Profile& settings);

}  // namespace app
