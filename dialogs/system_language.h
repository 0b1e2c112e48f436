// The user's language as the system reports it, and the language the program
// starts with when nothing else was chosen.
#pragma once

#include <functional>
#include <string_view>

namespace dialogs {

// Primary language ids, numbered as the settings of other systems number them.
enum class PrimaryLanguage {
    Other = 0,
    Danish = 6,
    German = 7,
    Greek = 8,
    Spanish = 10,
    French = 12,
    Hungarian = 14,
    Dutch = 19,
    Norwegian = 20,
    Russian = 25,
    Swedish = 29,
};

struct SystemLanguageChoice {
    int language_number;                // 1 Norsk, 2 English, 3 Deutsch
    std::string_view name_tried_first;  // a language file's name preferred to it, or empty
};

SystemLanguageChoice choice_for(PrimaryLanguage language);

// "de_DE.UTF-8", "nb_NO", "fr" ... ; Other for "C", "POSIX" and the rest.
PrimaryLanguage primary_language_of_locale(std::string_view locale_name);

// The locale that names the language of messages: LC_ALL, else LC_MESSAGES,
// else LANG, the first that is set and not empty.
using EnvironmentLookup = std::function<const char*(const char* name)>;
PrimaryLanguage system_primary_language(const EnvironmentLookup& lookup);
PrimaryLanguage system_primary_language();

}  // namespace dialogs
