// Menu definitions built from language texts and the language and template
// lists: "|" between items, "-" a separator, "{...}" a submenu, "+" a tick.
#include <algorithm>
#include <array>
#include <string>

#include "dialogs/folder_lookup.h"
#include "dialogs/language_module.h"
#include "dialogs/text_utilities.h"

namespace dialogs {
// Items are joined by "|". The entry whose number matches current_language gets the "+" tick, so
// passing a number no entry has ticks none.
std::string LanguageModule::LanguageMenuText(int current_language) const {
    std::string menu;
    for (const LanguageEntry& entry : languages_) {
        if (!menu.empty()) menu += '|';
        if (entry.LanguageNumber == current_language) menu += '+';
        menu += menu_item(entry.DisplayName);
    }
    return menu;
}

// Returns the lower-case name of the entry with that number, or an empty text when no entry has
// it.
std::string LanguageModule::LanguageName(int language_number) const {
    const auto found =
        std::ranges::find(languages_, language_number, &LanguageEntry::LanguageNumber);
    return found == languages_.end() ? std::string{} : found->LowerName;
}

// Folder and file are found ignoring case. The local help item text (BtnHelp) replaces ItemHelp
// only when the program is offline and Help/help.html exists; either way the item shows F1 as its
// shortcut.
std::string LanguageModule::HelpMenuText() const {
    const auto help_folder = find_ignoring_case(program_folder_, "Help");
    const bool local_help =
        services_.offline.offline() && help_folder && find_ignoring_case(*help_folder, "help.html");
    return menu_item(raw(local_help ? LangKey::BtnHelp : LangKey::ItemHelp)) + "\tF1|" +
           menu_item(raw(LangKey::ItemFAQ)) + "|-|" + menu_item(raw(LangKey::Check4Updates)) +
           "|-|" + menu_item(raw(LangKey::TellAFriend)) + "|-|" + menu_item(raw(LangKey::BtnAbout));
}

// Builds the seven difficulty items after the general item. The level equal to current_level shows
// F4, so 0 or anything above 7 marks none. Every level item, the last one too, is followed by "|".
std::string LanguageModule::NewPuzzleMenuText(int current_level) const {
    constexpr std::array kLevels = {LangKey::ItemNewPuzzle1, LangKey::ItemNewPuzzle2,
                                    LangKey::ItemNewPuzzle3, LangKey::ItemNewPuzzle4,
                                    LangKey::ItemNewPuzzle5, LangKey::ItemNewPuzzle6,
                                    LangKey::ItemNewPuzzle7};
    std::string menu = menu_item(raw(LangKey::ItemNewPuzzle)) + "|-|";
    for (std::size_t level = 1; level <= kLevels.size(); ++level) {
        menu += menu_item(raw(kLevels[level - 1]));
        if (static_cast<int>(level) == current_level) menu += "\tF4";
        menu += '|';
    }
    return menu;
}

// The plain copy item, then a separator and one item per template when there are any.
std::string LanguageModule::CopyMenuText() const {
    std::string menu = menu_item(raw(LangKey::ItemCopy));
    if (!templates_.empty()) menu += "|-";
    for (const ExportTemplate& entry : templates_) {
        const std::string_view name = entry.DisplayName;
        // A display name is cut at its first "...", so "Web page..." becomes "Web page". A name
        // without "..." stays whole, because find returns npos.
        menu += '|' + menu_item(name.substr(0, name.find("...")));
    }
    return menu;
}

// Templates form a submenu in braces under the export item. "|" goes before every entry numbered
// above 1, so numbering is expected to start at 1.
std::string LanguageModule::SaveMenuText() const {
    std::string menu = menu_item(raw(LangKey::BtnSave));
    if (templates_.empty()) return menu;
    menu += "|-|" + menu_item(raw(LangKey::ItemExport)) + '{';
    for (const ExportTemplate& entry : templates_) {
        if (entry.TemplateNumber > 1) menu += '|';
        menu += menu_item(entry.DisplayName);
    }
    return menu + '}';
}

// Template numbers are 1-based, and any number outside 1 to the list size gives an empty path.
std::filesystem::path LanguageModule::TemplatePath(int template_number) const {
    if (template_number < 1 || template_number > static_cast<int>(templates_.size())) return {};
    return templates_[template_number - 1].TemplatePath;
}

// Same 1-based range as TemplatePath; out of range gives an empty extension.
std::string LanguageModule::TemplateExtension(int template_number) const {
    if (template_number < 1 || template_number > static_cast<int>(templates_.size())) return {};
    return templates_[template_number - 1].Extension;
}

}  // namespace dialogs
