// The list of languages: the three built-in ones and the language files found
// beside the program, plus writing the built-in files that are missing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dialogs {

inline constexpr std::size_t kMaxLanguageName = 24;

struct LanguageEntry {
    int LanguageNumber = 0;          // 1 Norsk, 2 English, 3 Deutsch, 4 and up: further files
    std::string DisplayName;         // Windows-1252, at most kMaxLanguageName bytes
    std::filesystem::path FilePath;  // file whose texts override the built-in ones, or empty
    std::string LowerName;           // lower-case name for lookups by name
};

// Writes "Deutsch.lng", "English.lng" and "Norsk.lng" (header and built-in
// block) into `program_folder` unless a file of that name exists in any case.
// A file that cannot be written is skipped.
void write_missing_builtin_files(const std::filesystem::path& program_folder);

// The built-in entries followed by the further language files of
// `program_folder`, ordered by their LangID (or name); a file whose name or
// Language line names a built-in language is attached to that entry.
// `user_folder` (none when empty) is searched too: a user's file takes the
// place of the program folder's file of the same language.
std::vector<LanguageEntry> build_language_list(const std::filesystem::path& program_folder,
                                               const std::filesystem::path& user_folder = {});

}  // namespace dialogs
