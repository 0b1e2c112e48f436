/*
 * Settles the settings and documents folders at start-up. settle_folders takes ApplicationData
 * from the configuration; without it, it uses the per-user data folder, which is migrated when
 * first made. It then repoints the settings profile. Next it takes PersonalData, or else the
 * per-user documents folder, which receives copied puzzle files when first made. The settings
 * folder must be settled first, since the documents step copies from it. Installation=portable is
 * only recorded in the result.
 */
#include "app/settings_location.h"

#include <system_error>

#include "app/program_names.h"
#include "app/settings_migration.h"
#include "utility/ascii_case.h"
#include "utility/special_folders.h"

namespace app {

namespace {

constexpr std::string_view kProgramPathToken = "%programpath%";

std::filesystem::path with_separator(const std::filesystem::path& folder) {
    // Appending an empty element adds the trailing separator, and the check keeps it from being
    // doubled.
    return folder.native().ends_with('/') ? folder : folder / "";
}

std::string trimmed_lower_case(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    std::string lower;
    for (const char c : text) lower += utility::ascii_lower(c);
    return lower;
}

enum class Made { existed, created, failed };

Made make_folder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return Made::existed;
    // The error_code overloads turn any filesystem failure into Made::failed instead of an
    // exception.
    return std::filesystem::create_directories(folder, error) && !error ? Made::created
                                                                        : Made::failed;
}

std::filesystem::path per_user_folder(const std::filesystem::path& base) {
    // The data and documents bases both get the same vendor and program subfolders.
    return base / kVendorFolder / kProgramFolderName / "";
}

// The settings folder of a non-portable run. A first run moves the settings of
// an older copy beside the program; when that move fails, the new folder is
// taken away again so that the next run tries once more, and this run keeps
// the settings beside the program.
std::filesystem::path per_user_settings_folder(const std::filesystem::path& program_folder,
                                               const std::optional<std::filesystem::path>& base,
                                               utility::Profile& settings) {
    if (!base) return program_folder;
    const std::filesystem::path folder = per_user_folder(*base);
    switch (make_folder(folder)) {
        case Made::existed:
            return folder;
        case Made::failed:
            return program_folder;
        case Made::created:
            break;
    }
    // Migration runs only for a folder made just now, so a later run finds Made::existed and skips
    // it.
    if (migrate_settings(program_folder, folder, settings)) return folder;
    std::error_code ignored;
    // The copied working puzzle is removed first. Removing a folder that still holds files would
    // fail.
    std::filesystem::remove(folder / kWorkingPuzzleName, ignored);
    std::filesystem::remove(folder, ignored);
    return program_folder;
}

std::filesystem::path per_user_documents_folder(const std::filesystem::path& program_folder,
                                                const std::filesystem::path& settings_folder,
                                                const std::optional<std::filesystem::path>& base) {
    if (!base) return program_folder;
    const std::filesystem::path folder = per_user_folder(*base);
    switch (make_folder(folder)) {
        case Made::existed:
            return folder;
        case Made::failed:
            return program_folder;
        case Made::created:
            break;
    }
    // The settings folder stands where an older system kept redirected copies.
    if (settings_folder != folder) copy_puzzle_files(settings_folder, folder);
    copy_puzzle_files(program_folder, folder);
    return folder;
}

}  // namespace

UserFolders user_folders_from_environment() {
    return {utility::user_data_folder(), utility::user_documents_folder()};
}

std::filesystem::path configured_folder(std::string_view value,
                                        const std::filesystem::path& program_folder) {
    std::string text(value);
    std::string lower;
    for (const char c : text) lower += utility::ascii_lower(c);
    // The token is found in the lower-cased copy and replaced in the original at the same offset.
    // This works because ASCII lower-casing keeps the length. Only the first occurrence is
    // replaced.
    if (const std::size_t at = lower.find(kProgramPathToken); at != std::string::npos)
        text.replace(at, kProgramPathToken.size(), program_folder.string());
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.empty()) return {};
    std::filesystem::path folder = std::filesystem::path(text);
    if (folder.is_relative()) folder = program_folder / folder;
    // Normalising folds "a/../b" to "b" before the trailing separator is added.
    folder = with_separator(folder.lexically_normal());
    std::error_code error;
    return std::filesystem::is_directory(folder, error) ? folder : std::filesystem::path{};
}

SettingsLocation settle_folders(const std::filesystem::path& program_folder,
                                const utility::Profile& configuration, const UserFolders& user,
                                utility::Profile& settings) {
    SettingsLocation location;
    location.portable =
        trimmed_lower_case(configuration.read_text("Settings", "Installation")) == "portable";
    location.settings_folder =
        configured_folder(configuration.read_text("Settings", "ApplicationData"), program_folder);
    if (location.settings_folder.empty())
        location.settings_folder = per_user_settings_folder(program_folder, user.data, settings);
    const std::filesystem::path settings_file = location.settings_folder / kSettingsFileName;
    // The profile is replaced only when it names another file. A profile already pointed at the
    // new file by migrate_settings is kept.
    if (settings.file() != settings_file) settings = utility::Profile(settings_file);

    location.documents_folder =
        configured_folder(configuration.read_text("Settings", "PersonalData"), program_folder);
    if (location.documents_folder.empty())
        location.documents_folder =
            per_user_documents_folder(program_folder, location.settings_folder, user.documents);
    return location;
}

}  // namespace app
