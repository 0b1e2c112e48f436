// The export templates: "TEMPLATE/*.tpl" beside the program, each with an
// optional ".exp" settings file that names it, places it in the menus and
// gives the file extension of its exports, per language if it likes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/language_services.h"

namespace dialogs {

inline constexpr std::size_t kMaxTemplateName = 64;
inline constexpr std::size_t kMaxTemplateExtension = 260;
inline constexpr int kUnplacedTemplate = 9999;

struct ExportTemplate {
    int TemplateNumber = 0;   // 1-based position after sorting
    std::string DisplayName;  // menu name, localised
    std::string BaseName;     // file name without folder and extension
    std::filesystem::path TemplatePath;
    std::string Extension;  // localised
    int Pos = kUnplacedTemplate;
    std::filesystem::path SettingsPath;  // the ".exp" beside the template
};

// The templates of the program folder's template folder, ordered by Pos and
// then by lower-case file name, with their unlocalised names. The template
// folder of `user_folder` (none when empty) is searched too: a user's template
// takes the place of the program folder's template of the same name.
std::vector<ExportTemplate> build_template_list(const std::filesystem::path& program_folder,
                                                const ProfileFiles& profiles,
                                                const std::filesystem::path& user_folder = {});

// Names and extensions for the language `lang_id` ("Name_de", then "Name",
// then the base name).
void localise_templates(std::vector<ExportTemplate>& templates, std::string_view lang_id,
                        const ProfileFiles& profiles);

}  // namespace dialogs
