/*
 * Builds the started program from the options, then from the configuration and settings profiles
 * in the program folder. settle_folders fixes the settings location from them, and the global
 * settings are loaded afterwards. After that the play list and the local help page are resolved.
 * The upgrade tidy-up runs last and writes into the same settings profile that the result then
 * carries.
 */
#include "app/startup.h"

#include <optional>

#include "app/program_names.h"
#include "app/upgrade_tidy_up.h"
#include "dialogs/folder_lookup.h"

namespace app {

StartedProgram start_program(std::span<const char* const> arguments,
                             const std::filesystem::path& program_folder,
                             const std::filesystem::path& working_folder, const UserFolders& user) {
    return start_program(parse_start_options(arguments, program_folder, working_folder),
                         program_folder, user);
}

StartedProgram start_program(StartOptions options, const std::filesystem::path& program_folder,
                             const UserFolders& user) {
    utility::Profile configuration(program_folder / kConfigurationFileName);
    utility::Profile settings(program_folder / kSettingsFileName);
    const SettingsLocation location = settle_folders(program_folder, configuration, user, settings);
    GlobalSettings global = load_global_settings(settings);
    std::filesystem::path play_list = play_list_path(options.play_list, program_folder);
    // Runs only for the "did" argument; it may rewrite the language entry in `settings` before
    // that profile is moved into the result.
    if (options.tidy_up) tidy_up_after_upgrade(program_folder, settings);
    return {std::move(options),
            std::move(configuration),
            std::move(settings),
            location,
            std::move(global),
            std::move(play_list),
            local_help_file(program_folder)};
}

std::filesystem::path play_list_path(std::string_view play_list,
                                     const std::filesystem::path& program_folder) {
    // A bare name sits in the program folder; a relative path with a folder is normalized under
    // it, so "lists/../a.cfg" gives program_folder/a.cfg.
    if (play_list.find('/') == std::string_view::npos) return program_folder / play_list;
    const std::filesystem::path file{std::string(play_list)};
    return file.is_absolute() ? file : (program_folder / file).lexically_normal();
}

std::filesystem::path local_help_file(const std::filesystem::path& program_folder) {
    const std::filesystem::path folder =
        dialogs::find_ignoring_case(program_folder, "Help").value_or(program_folder / "Help");
    return dialogs::find_ignoring_case(folder, "help.html").value_or(folder / "help.html");
}

}  // namespace app
