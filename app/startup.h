// The program's start: options from the command line, then the settings file,
// the folders and the global settings, in the order the rest relies on.
// The window layer takes it from here; `main` runs a batch without one.
#pragma once

#include <filesystem>
#include <span>

#include "app/settings_keys.h"
#include "app/settings_location.h"
#include "app/start_options.h"
#include "utility/profile.h"

namespace app {

struct StartedProgram {
    StartOptions options;
    utility::Profile configuration;  // ReDiZi.cfg beside the program: read, not written here
    utility::Profile settings;       // ReDiZi.ini in the settings folder
    SettingsLocation location;
    GlobalSettings global;
    std::filesystem::path play_list_file;  // absolute
    std::filesystem::path help_file;       // the local help page
};

// Resolves the settings side of the start for a program living in
// `program_folder` (ending in "/"), started from `working_folder`. Touches the
// file system (folders, migration, write-backs) but not the current folder.
StartedProgram start_program(std::span<const char* const> arguments,
                             const std::filesystem::path& program_folder,
                             const std::filesystem::path& working_folder, const UserFolders& user);
// The same with the options already read (and found free of errors).
StartedProgram start_program(StartOptions options, const std::filesystem::path& program_folder,
                             const UserFolders& user);

// The play list file: a name without a folder lives in the program folder.
std::filesystem::path play_list_path(std::string_view play_list,
                                     const std::filesystem::path& program_folder);

// The local help page, program folder & "Help/help.html", the folder and page
// names matched regardless of case.
std::filesystem::path local_help_file(const std::filesystem::path& program_folder);

}  // namespace app
