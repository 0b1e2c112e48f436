/*
 * Collects the .tpl files from the program folder's TEMPLATE folder, matched in any case, and,
 * when a different user folder is given, from its TEMPLATE folder too. Each file gets the .exp
 * settings path beside it and a Pos from that file's Options section. The list is sorted by
 * lower-case name, then stably by Pos, and numbered from 1. Names and extensions are first read
 * without a language, and localise_templates can later be run again with a language id to replace
 * them.
 */
#include "dialogs/export_templates.h"

#include <algorithm>

#include "dialogs/folder_lookup.h"
#include "dialogs/text_utilities.h"
#include "utility/windows_1252.h"

namespace dialogs {
namespace {

constexpr std::string_view kSection = "Options";

std::string read_trimmed(const ProfileFiles& profiles, const ExportTemplate& entry,
                         std::string_view key) {
    return std::string(
        trim_trailing_blanks(profiles.read_text(entry.SettingsPath, kSection, key, {})));
}

// Pos below 1, unreadable or missing: after every placed template.
int read_pos(const ProfileFiles& profiles, const ExportTemplate& entry) {
    // E.g. Pos=0 or no Pos at all gives kUnplacedTemplate, 9999.
    const int pos = leading_integer(read_trimmed(profiles, entry, "Pos")).value_or(0);
    return pos < 1 ? kUnplacedTemplate : pos;
}

std::vector<std::filesystem::path> template_files(const std::filesystem::path& root) {
    const auto folder = find_ignoring_case(root, "TEMPLATE");
    return folder ? files_with_extension(*folder, ".tpl") : std::vector<std::filesystem::path>{};
}

std::string lower_name(const std::filesystem::path& file) {
    return utility::to_lower_1252(file.filename().native());
}

}  // namespace

std::vector<ExportTemplate> build_template_list(const std::filesystem::path& program_folder,
                                                const ProfileFiles& profiles,
                                                const std::filesystem::path& user_folder) {
    std::vector<ExportTemplate> templates;
    std::vector<std::filesystem::path> files = template_files(program_folder);
    // An empty user folder, or one that is the program folder itself, adds nothing.
    if (is_other_folder(user_folder, program_folder)) {
        const std::vector<std::filesystem::path> own = template_files(user_folder);
        // Shipped files whose lower-case name matches a user file are dropped, so the user's file
        // takes their place.
        std::erase_if(files, [&own](const std::filesystem::path& shipped) {
            return std::ranges::any_of(own, [&shipped](const auto& mine) {
                return lower_name(mine) == lower_name(shipped);
            });
        });
        files.insert(files.end(), own.begin(), own.end());
    }
    std::ranges::sort(files, {}, lower_name);
    for (auto& file : files) {
        ExportTemplate entry;
        entry.BaseName = file_stem_1252(file).substr(0, kMaxTemplateName);
        // The .exp name keeps the file's own bytes rather than the code-page form, so it names a
        // real file; Foo.tpl also finds Foo.EXP, and without a match the expected path is kept.
        const std::string settings_name = file.stem().native() + ".exp";
        const std::filesystem::path folder = file.parent_path();
        entry.SettingsPath =
            find_ignoring_case(folder, settings_name).value_or(folder / settings_name);
        entry.TemplatePath = std::move(file);
        entry.Pos = read_pos(profiles, entry);
        templates.push_back(std::move(entry));
    }
    // Stable, so templates with equal Pos, such as all unplaced ones, stay in lower-case name
    // order.
    std::ranges::stable_sort(templates, {}, &ExportTemplate::Pos);
    for (std::size_t i = 0; i < templates.size(); ++i) templates[i].TemplateNumber = int(i) + 1;
    // An empty lang_id reads only the plain Name and Extension keys.
    localise_templates(templates, {}, profiles);
    return templates;
}

void localise_templates(std::vector<ExportTemplate>& templates, std::string_view lang_id,
                        const ProfileFiles& profiles) {
    // The language's own value, else the plain one; an empty value counts as none.
    const auto localised = [&](const ExportTemplate& entry, std::string_view key) {
        std::string value;
        if (!lang_id.empty())
            value = read_trimmed(profiles, entry, std::string(key) + "_" + std::string(lang_id));
        return value.empty() ? read_trimmed(profiles, entry, key) : value;
    };
    for (ExportTemplate& entry : templates) {
        const std::string name = localised(entry, "Name");
        // E.g. for lang_id "de": Name_de if not empty, else Name, else BaseName, cut to
        // kMaxTemplateName bytes.
        entry.DisplayName = (name.empty() ? entry.BaseName : name).substr(0, kMaxTemplateName);
        entry.Extension = localised(entry, "Extension").substr(0, kMaxTemplateExtension);
    }
}

}  // namespace dialogs
