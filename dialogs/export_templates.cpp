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
    const int pos = leading_integer(read_trimmed(profiles, entry, "Pos")).value_or(0);
    return pos < 1 ? kUnplacedTemplate : pos;
}

}  // namespace

std::vector<ExportTemplate> build_template_list(const std::filesystem::path& program_folder,
                                                const ProfileFiles& profiles) {
    std::vector<ExportTemplate> templates;
    const auto folder = find_ignoring_case(program_folder, "TEMPLATE");
    if (!folder) return templates;
    std::vector<std::filesystem::path> files = files_with_extension(*folder, ".tpl");
    std::ranges::sort(files, {}, [](const auto& path) {
        return utility::to_lower_1252(path.filename().native());
    });
    for (auto& file : files) {
        ExportTemplate entry;
        entry.BaseName = file_stem_1252(file).substr(0, kMaxTemplateName);
        const std::string settings_name = file.stem().native() + ".exp";
        entry.SettingsPath =
            find_ignoring_case(*folder, settings_name).value_or(*folder / settings_name);
        entry.TemplatePath = std::move(file);
        entry.Pos = read_pos(profiles, entry);
        templates.push_back(std::move(entry));
    }
    std::ranges::stable_sort(templates, {}, &ExportTemplate::Pos);
    for (std::size_t i = 0; i < templates.size(); ++i) templates[i].TemplateNumber = int(i) + 1;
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
        entry.DisplayName = (name.empty() ? entry.BaseName : name).substr(0, kMaxTemplateName);
        entry.Extension = localised(entry, "Extension").substr(0, kMaxTemplateExtension);
    }
}

}  // namespace dialogs
