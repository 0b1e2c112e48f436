/*
 * Copies files into per-user folders the program has just made. copy_verified writes through
 * utility::replace_file_atomically and compares a read-back of the result. migrate_settings uses
 * copy_verified for the settings file and a plain copy for the working puzzle. copy_puzzle_files
 * copies every matching puzzle file from one folder into another.
 */
#include "app/settings_migration.h"

#include <string>
#include <system_error>

#include "app/program_names.h"
#include "utility/ascii_case.h"
#include "utility/atomic_file.h"

namespace app {

namespace {

bool is_puzzle_file_name(const std::string& name) {
    constexpr std::string_view kExtension = ".sdk";
    // The name must be longer than ".sdk", so a file named only ".sdk" is skipped. "A.SDK"
    // matches.
    return name.size() > kExtension.size() &&
           utility::equal_ignoring_ascii_case(
               std::string_view(name).substr(name.size() - kExtension.size()), kExtension);
}

}  // namespace

bool copy_verified(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::string contents;
    // Both utility calls are treated as failing when they return true. Files over
    // Profile::kMaxBytes are not copied.
    if (utility::read_whole_file(source, contents, utility::Profile::kMaxBytes)) return false;
    if (utility::replace_file_atomically(target, contents)) return false;
    std::string copy;
    // The read-back must equal the source byte for byte. On any mismatch the target is removed.
    if (!utility::read_whole_file(target, copy, utility::Profile::kMaxBytes) && copy == contents)
        return true;
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    return false;
}

bool migrate_settings(const std::filesystem::path& program_folder,
                      const std::filesystem::path& settings_folder, utility::Profile& settings) {
    std::error_code ignored;
    const std::filesystem::path working_puzzle = program_folder / kWorkingPuzzleName;
    // A failed working-puzzle copy is ignored and does not affect the result.
    if (std::filesystem::is_regular_file(working_puzzle, ignored))
        std::filesystem::copy_file(working_puzzle, settings_folder / kWorkingPuzzleName,
                                   std::filesystem::copy_options::overwrite_existing, ignored);

    const std::filesystem::path old_settings = program_folder / kSettingsFileName;
    // With no old settings file there is nothing to move, which counts as success.
    if (!std::filesystem::is_regular_file(old_settings, ignored)) return true;
    const std::filesystem::path new_settings = settings_folder / kSettingsFileName;
    if (!copy_verified(old_settings, new_settings)) return false;
    // The old file goes only after the copy is verified. A failed removal is ignored.
    std::filesystem::remove(old_settings, ignored);
    settings = utility::Profile(new_settings);
    settings.remove("Settings", "CurFile");
    settings.remove("Settings", "CurExportDir");
    return true;
}

void copy_puzzle_files(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(source, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        if (!is_puzzle_file_name(it->path().filename().string()) || !it->is_regular_file(ignored))
            continue;
        std::filesystem::copy_file(it->path(), target / it->path().filename(),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
}

}  // namespace app
