/*
 * Tests how locale names map to a primary language, which environment variable supplies the
 * locale, and the table giving each language a number and a name to try first. The environment
 * lookup is passed in as a function, so the tests drive it from a map rather than the process
 * environment.
 */
#include "dialogs/system_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace dialogs {
namespace {

// Only the leading language code decides. Territory, codeset and '@' suffixes are ignored, and
// "nb" and "nn" both give Norwegian. "C", "POSIX", the empty name and a three-letter "deu" all
// give Other.
TEST(SystemLanguage, LocaleNamesMapToTheirPrimaryLanguage) {
    const std::pair<const char*, PrimaryLanguage> cases[] = {
        {"de_DE.UTF-8", PrimaryLanguage::German},
        {"da_DK", PrimaryLanguage::Danish},
        {"nb_NO.UTF-8", PrimaryLanguage::Norwegian},
        {"nn_NO", PrimaryLanguage::Norwegian},
        {"fr", PrimaryLanguage::French},
        {"sv_FI@euro", PrimaryLanguage::Swedish},
        {"en_GB.UTF-8", PrimaryLanguage::Other},
        {"C", PrimaryLanguage::Other},
        {"POSIX", PrimaryLanguage::Other},
        {"", PrimaryLanguage::Other},
        {"deu", PrimaryLanguage::Other}};
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(primary_language_of_locale(locale), language) << locale;
    }
}

TEST(SystemLanguage, LcAllThenLcMessagesThenLang) {
    std::map<std::string, std::string> environment;
    // Returns null for a name not in the map, like std::getenv for an unset variable. This lets
    // the code under test tell unset apart from set-but-empty.
    const auto lookup = [&](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
    // Variables are added from lowest priority up, so each step shows the newer one taking over.
    // With none set the result is Other.
    EXPECT_EQ(system_primary_language(lookup), PrimaryLanguage::Other);
    environment["LANG"] = "de_DE.UTF-8";
    EXPECT_EQ(system_primary_language(lookup), PrimaryLanguage::German);
    environment["LC_MESSAGES"] = "da_DK.UTF-8";
    EXPECT_EQ(system_primary_language(lookup), PrimaryLanguage::Danish);
    environment["LC_ALL"] = "";  // set but empty: skipped
    EXPECT_EQ(system_primary_language(lookup), PrimaryLanguage::Danish);
    environment["LC_ALL"] = "fr_FR";
    EXPECT_EQ(system_primary_language(lookup), PrimaryLanguage::French);
}

// Number 1 goes to Danish, Norwegian and Swedish and 3 to German; every other language, Other
// included, gets 2. The name column is checked exactly as choice_for returns it.
TEST(SystemLanguage, ChoiceTable) {
    struct Row {
        PrimaryLanguage language;
        int number;
        std::string_view name;
    };
    const Row rows[] = {{PrimaryLanguage::Danish, 1, "dansk"},
                        {PrimaryLanguage::German, 3, ""},
                        {PrimaryLanguage::Greek, 2, "greek"},
                        {PrimaryLanguage::Spanish, 2, "spanish"},
                        {PrimaryLanguage::French, 2, "francais"},
                        {PrimaryLanguage::Hungarian, 2, "magyar"},
                        {PrimaryLanguage::Dutch, 2, "nederlands"},
                        {PrimaryLanguage::Norwegian, 1, ""},
                        {PrimaryLanguage::Russian, 2, "russian"},
                        {PrimaryLanguage::Swedish, 1, "svenska"},
                        {PrimaryLanguage::Other, 2, ""}};
    for (const Row& row : rows) {
        EXPECT_EQ(choice_for(row.language).language_number, row.number) << int(row.language);
        EXPECT_EQ(choice_for(row.language).name_tried_first, row.name) << int(row.language);
    }
}

}  // namespace
}  // namespace dialogs
