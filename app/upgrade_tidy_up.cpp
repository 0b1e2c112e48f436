/*
 * Removes files in the program folder that newer ones replaced, each check looking names up
 * without regard to case. A file goes only when its replacement is there, so a partial install
 * keeps its old files. Removal failures are swallowed.
 */
#include "app/upgrade_tidy_up.h"

#include <optional>
#include <system_error>

#include "dialogs/folder_lookup.h"
#include "utility/ascii_case.h"

namespace app {

namespace {

void remove_file(const std::filesystem::path& file) {
    // The error is discarded, so a file that cannot be removed does not stop the tidy-up.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

void tidy_up_languages(const std::filesystem::path& program_folder, utility::Profile& settings) {
    const std::optional<std::filesystem::path> old_file =
        dialogs::find_ignoring_case(program_folder, "Svensk.lng");
    // The language file goes only when both the old and the new file are there.
    if (!old_file || !dialogs::find_ignoring_case(program_folder, "Svenska.lng")) return;
    remove_file(*old_file);
    // The chosen language is renamed in the settings profile only if it named the removed file, in
    // any case.
    if (utility::equal_ignoring_ascii_case(settings.read_text("Options", "CurLanguage"), "svensk"))
        settings.write("Options", "CurLanguage", "Svenska");
}

void tidy_up_templates(const std::filesystem::path& program_folder) {
    const std::optional<std::filesystem::path> folder =
        dialogs::find_ignoring_case(program_folder, "Template");
    if (!folder) return;
    const auto old_template = dialogs::find_ignoring_case(*folder, "worddocu.tpl");
    const auto old_settings = dialogs::find_ignoring_case(*folder, "worddocu.exp");
    // The old pair goes only when all four files exist, so a template is never left without its
    // partner.
    if (!old_template || !old_settings || !dialogs::find_ignoring_case(*folder, "worddoku.tpl") ||
        !dialogs::find_ignoring_case(*folder, "worddoku.exp"))
        return;
    remove_file(*old_template);
    remove_file(*old_settings);
}

}  // namespace

void tidy_up_after_upgrade(const std::filesystem::path& program_folder,
                           utility::Profile& settings) {
    tidy_up_languages(program_folder, settings);
    tidy_up_templates(program_folder);
}

}  // namespace app
