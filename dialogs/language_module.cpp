/*
 * Holds the language list, the templates and the current texts, and loads a language's texts on
 * request. InitLanguages resets everything and can rebuild the lists. SelectLanguage takes a
 * number, or with 0 asks choose_language for one. load then parses the built-in block of
 * base_language and lays the chosen file's texts over it. texts_ holds views into builtin_buffer_
 * and file_buffer_, so those buffers are kept as members and texts_ is reset whenever they change.
 */
#include "dialogs/language_module.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "dialogs/builtin_blocks.h"
#include "dialogs/text_utilities.h"
#include "utility/windows_1252.h"

namespace dialogs {
namespace {

// Larger files are read up to here; no sensible translation comes near it.
constexpr std::uintmax_t kMaxLanguageFileSize = 16u << 20;
// Zero bytes after the file's text, so that the text always ends in a NUL.
constexpr std::size_t kTerminatorBytes = 4;

}  // namespace

LanguageModule::LanguageModule(std::filesystem::path program_folder, LanguageServices services,
                               std::filesystem::path user_folder)
    : program_folder_(std::move(program_folder)),
      user_folder_(std::move(user_folder)),
      services_(services) {}

int LanguageModule::InitLanguages(bool build) {
    // texts_ is cleared before the buffers its views point into.
    texts_ = {};
    builtin_buffer_.clear();
    file_buffer_.clear();
    languages_.clear();
    templates_.clear();
    loaded_ = 0;
    if (!build) return 0;
    write_missing_builtin_files(program_folder_);
    languages_ = build_language_list(program_folder_, user_folder_);
    templates_ = build_template_list(program_folder_, services_.profiles, user_folder_);
    return static_cast<int>(languages_.size());
}

void LanguageModule::SelectLanguage(int number) {
    if (number == 0) {
        number = choose_language();
        // Only the automatic choice skips reloading the language already loaded; an explicit
        // number always reloads.
        if (number == loaded_) return;
    }
    load(number);
}

int LanguageModule::find_language(std::string_view name) const {
    const std::string lower = utility::to_lower_1252(name);
    const auto found = std::ranges::find(languages_, lower, &LanguageEntry::LowerName);
    return found == languages_.end() || lower.empty() ? 0 : found->LanguageNumber;
}

std::string LanguageModule::CurLanguage(int language_number) const {
    // Built-ins are given as their number and other languages by lower-case name. choose_language
    // reads numbers through leading_integer and names through find_language.
    if (language_number >= 1 && language_number <= 3) return std::to_string(language_number);
    const auto found =
        std::ranges::find(languages_, language_number, &LanguageEntry::LanguageNumber);
    return found == languages_.end() ? std::string{} : found->LowerName;
}

int LanguageModule::choose_language() {
    if (!command_line_language_.empty()) {
        const int named = find_language(command_line_language_);
        // The command-line name is tried only once; later automatic choices go on to the settings.
        command_line_language_.clear();
        if (named > 0) return named;
    }
    // A saved number out of the list's range (a language file since removed)
    // counts as no choice.
    constexpr std::string_view kSection = "Options";
    constexpr std::string_view kKey = "CurLanguage";
    const int saved = leading_integer(services_.settings.read_text(kSection, kKey, {})).value_or(0);
    // Example: with five languages, a saved 5 is taken, while a saved 7 falls through to the name
    // lookup below.
    if (saved >= 1 && saved <= static_cast<int>(languages_.size())) return saved;

    const SystemLanguageChoice system = choice_for(services_.system_language);
    const int named =
        find_language(services_.settings.read_text(kSection, kKey, system.name_tried_first));
    return named > 0 ? named : system.language_number;
}

void LanguageModule::load(int language_number) {
    if (services_.listener) services_.listener->language_selected(language_number);
    loaded_ = language_number;
    texts_ = {};
    file_buffer_.clear();
    builtin_buffer_ = builtin_block(base_language(language_number));
    // The built-in block is parsed first so that the file's lines, parsed next, replace its texts.
    // Keys the file lacks keep their built-in text.
    parse_language_text(builtin_buffer_, texts_);

    const auto entry =
        std::ranges::find(languages_, language_number, &LanguageEntry::LanguageNumber);
    if (entry != languages_.end() && !entry->FilePath.empty() && load_file(entry->FilePath) &&
        services_.listener) {
        services_.listener->edit_menu_texts(raw(LangKey::ItemCut), raw(LangKey::ItemCopy),
                                            raw(LangKey::ItemPaste), raw(LangKey::ItemSelect_all));
    }
    localise_templates(templates_, raw(LangKey::LangID), services_.profiles);
    if (services_.listener) services_.listener->language_loaded();
}

bool LanguageModule::load_file(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size =
        std::min(std::filesystem::file_size(file, error), kMaxLanguageFileSize);
    std::ifstream in(file, std::ios::binary);
    if (error || size == 0 || !in) return false;
    // Example: a 100-byte file gets a 104-byte buffer whose last four bytes are zero, so the parse
    // meets a NUL even when the file itself has none.
    std::vector<char> buffer(static_cast<std::size_t>(size) + kTerminatorBytes, '\0');
    in.read(buffer.data(), static_cast<std::streamsize>(size));
    // A short read is accepted, because the zero-filled rest of the buffer still ends the text.
    if (in.gcount() <= 0) return false;
    file_buffer_ = std::move(buffer);
    parse_language_text(file_buffer_, texts_);
    return true;
}

std::string_view LanguageModule::raw(LangKey key) const {
    return texts_[key_index(key)].value_or(std::string_view{});
}

}  // namespace dialogs
