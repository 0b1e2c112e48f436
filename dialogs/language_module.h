// The language module: the built-in and file languages, the choice of the
// language, the text service every window uses, and the menu texts built
// from language texts. All texts are Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dialogs/export_templates.h"
#include "dialogs/language_file_parser.h"
#include "dialogs/language_keys.h"
#include "dialogs/language_list.h"
#include "dialogs/language_services.h"
#include "dialogs/system_language.h"

namespace dialogs {

struct LanguageServices {
    const TextSettings& settings;  // CurLanguage in section Options
    const ProfileFiles& profiles;  // the templates' ".exp" files
    const OfflineState& offline;
    PrimaryLanguage system_language = PrimaryLanguage::Other;
    LanguageListener* listener = nullptr;
};

// The value argument of GetLangText: a number (a duration, a count), a text
// (ItemShowCandidate, ItemExcludeCandidate) or a technique key (exclude_based_on).
using LangValue = std::variant<std::int64_t, std::string_view, LangKey>;

class LanguageModule {
  public:
    // `user_folder`: the user's own language files and TEMPLATE folder,
    // searched beside the program folder's (none when empty).
    LanguageModule(std::filesystem::path program_folder, LanguageServices services,
                   std::filesystem::path user_folder = {});
    LanguageModule(const LanguageModule&) = delete;
    LanguageModule& operator=(const LanguageModule&) = delete;

    // With `build` set: writes the missing built-in language files, builds the
    // language and template lists and returns the number of languages. With
    // it clear: releases everything (FreeLanguages) and returns 0.
    int InitLanguages(bool build);
    void FreeLanguages() { InitLanguages(false); }

    // The "/language:" name of the command line; the next SelectLanguage(0)
    // uses it once.
    void set_command_line_language(std::string_view name) { command_line_language_ = name; }

    // 0 chooses (command line, saved choice, system language) and loads only
    // when the choice differs from the loaded language; a positive number
    // always loads that language.
    void SelectLanguage(int number);

    int loaded_language() const { return loaded_; }
    // The value the setting CurLanguage stores for a language: the number of
    // a built-in one, the lower-case name of any other; empty when unknown.
    std::string CurLanguage(int language_number) const;
    const std::vector<LanguageEntry>& languages() const { return languages_; }
    const std::vector<ExportTemplate>& templates() const { return templates_; }
    const std::filesystem::path& program_folder() const { return program_folder_; }

    // The text of `key`, with the arguments put in for the keys that take
    // them; sets the texts, tooltips and icons of the given controls.
    std::string GetLangText(LangKey key, std::string_view text_argument = {},
                            LangValue value_argument = std::int64_t{0},
                            TextControl* control = nullptr, TextControl* tooltip_control = nullptr,
                            bool plain = false) const;

    // Menu texts built from language texts and the lists.
    std::string LanguageMenuText(int current_language) const;
    std::string LanguageName(int language_number) const;
    std::string HelpMenuText() const;
    std::string NewPuzzleMenuText(int current_level) const;
    std::string CopyMenuText() const;
    std::string SaveMenuText() const;
    std::filesystem::path TemplatePath(int template_number) const;
    std::string TemplateExtension(int template_number) const;

  private:
    int choose_language();
    int find_language(std::string_view name) const;
    void load(int language_number);
    bool load_file(const std::filesystem::path& file);
    std::string_view raw(LangKey key) const;
    void fill_controls(LangKey key, std::string_view text, std::string_view argument,
                       TextControl* control, TextControl* tooltip_control, bool plain) const;

    std::filesystem::path program_folder_;
    std::filesystem::path user_folder_;
    LanguageServices services_;
    std::string command_line_language_;
    std::vector<LanguageEntry> languages_;
    std::vector<ExportTemplate> templates_;
    int loaded_ = 0;
    // The loaded texts are views into these two buffers.
    std::string builtin_buffer_;
    std::vector<char> file_buffer_;
    LoadedTexts texts_{};
};

}  // namespace dialogs
