/*
 * Reads the user's locale from the environment, cuts it down to its language code and maps that to
 * a PrimaryLanguage. It then maps that language to the program's starting language number and,
 * where one is given, a language file name to try first. The environment lookup is a parameter, so
 * a caller can pass its own in place of getenv.
 */
#include "dialogs/system_language.h"

#include <array>
#include <cstdlib>

namespace dialogs {
namespace {

struct LocaleLanguage {
    std::string_view code;
    PrimaryLanguage language;
};

// Norwegian has three codes, so twelve entries cover ten languages.
constexpr std::array<LocaleLanguage, 12> kLocaleLanguages = {{
    {"da", PrimaryLanguage::Danish},
    {"de", PrimaryLanguage::German},
    {"el", PrimaryLanguage::Greek},
    {"es", PrimaryLanguage::Spanish},
    {"fr", PrimaryLanguage::French},
    {"hu", PrimaryLanguage::Hungarian},
    {"nl", PrimaryLanguage::Dutch},
    {"nb", PrimaryLanguage::Norwegian},
    {"nn", PrimaryLanguage::Norwegian},
    {"no", PrimaryLanguage::Norwegian},
    {"ru", PrimaryLanguage::Russian},
    {"sv", PrimaryLanguage::Swedish},
}};

}  // namespace

SystemLanguageChoice choice_for(PrimaryLanguage language) {
    switch (language) {
        case PrimaryLanguage::Danish:
            return {1, "dansk"};
        case PrimaryLanguage::German:
            return {3, {}};
        case PrimaryLanguage::Greek:
            return {2, "greek"};
        case PrimaryLanguage::Spanish:
            return {2, "spanish"};
        case PrimaryLanguage::French:
            return {2, "francais"};
        case PrimaryLanguage::Hungarian:
            return {2, "magyar"};
        case PrimaryLanguage::Dutch:
            return {2, "nederlands"};
        case PrimaryLanguage::Norwegian:
            // German and Norwegian keep their own numbers with no file name; Danish and Swedish
            // use number 1 but name a file.
            return {1, {}};
        case PrimaryLanguage::Russian:
            return {2, "russian"};
        case PrimaryLanguage::Swedish:
            return {1, "svenska"};
        case PrimaryLanguage::Other:
            break;
    }
    // Other, and any value outside the enum, starts in English with no file to try.
    return {2, {}};
}

PrimaryLanguage primary_language_of_locale(std::string_view locale_name) {
    // The code ends at the first '_', '.' or '@', or runs to the end when none is present:
    // "de_DE.UTF-8" gives "de" and "fr" stays "fr".
    const std::string_view code = locale_name.substr(0, locale_name.find_first_of("_.@"));
    for (const LocaleLanguage& entry : kLocaleLanguages) {
        // The match is exact and case-sensitive, so "DE" or "C" finds nothing and gives Other.
        if (entry.code == code) return entry.language;
    }
    return PrimaryLanguage::Other;
}

PrimaryLanguage system_primary_language(const EnvironmentLookup& lookup) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        // The first set, non-empty variable decides even when it maps to Other: LC_ALL="C" with
        // LANG="de_DE" gives Other.
        if (value != nullptr && *value != '\0') return primary_language_of_locale(value);
    }
    return PrimaryLanguage::Other;
}

PrimaryLanguage system_primary_language() {
    return system_primary_language([](const char* name) { return std::getenv(name); });
}

}  // namespace dialogs
