// The three built-in languages as constant text blocks in language file
// syntax, Windows-1252, one "key=value" line per key ending in CR LF.
#pragma once

#include <string_view>

namespace dialogs {

// Language numbers of the built-in entries of the language list.
enum class BuiltinLanguage { Norsk = 1, English = 2, Deutsch = 3 };

// Starts every language file the program writes; exactly 162 characters.
inline constexpr std::string_view kLanguageFileHeader =
    "// Translation courtesy of [ your name ]\r\n"
    "// All lines starting with / or ; are comments\r\n"
    "// Substitutes:\r\n"
    "//    \\n  = linefeed (in messages)\r\n"
    "//    %s  = value\r\n";
static_assert(kLanguageFileHeader.size() == 162);

std::string_view builtin_block(BuiltinLanguage language);

// The built-in language under a language number: Norsk for 1, Deutsch for 3,
// English for every other (a file's texts override it key by key).
BuiltinLanguage base_language(int language_number);

std::string_view english_block();
std::string_view german_block();
std::string_view norwegian_block();

}  // namespace dialogs
