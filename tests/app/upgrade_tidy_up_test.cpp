/*
 * Checks tidy_up_after_upgrade, which removes an old language file and an old template pair from
 * the program folder only when their replacement is present. It also moves the CurLanguage setting
 * to the new language name.
 */
#include "app/upgrade_tidy_up.h"

#include <gtest/gtest.h>

#include "tests/app/user_environment.h"

namespace {

using test_support::UserEnvironment;
using test_support::write_file;

TEST(UpgradeTidyUp, RemovesReplacedLanguageAndTemplateFilesOnly) {
    UserEnvironment user;
    const std::filesystem::path program = user.program_folder();
    std::filesystem::create_directory(program / "TEMPLATE");
    for (const char* name :
         {"Svensk.lng", "Svenska.lng", "TEMPLATE/worddocu.tpl", "TEMPLATE/worddocu.exp",
          "TEMPLATE/Worddoku.tpl", "TEMPLATE/worddoku.exp"})
        write_file(program / name, "x");
    // The setting is written in capitals, yet it is matched and rewritten as "Svenska".
    write_file(user.home() / "ReDiZi.ini", "[Options]\nCurLanguage=SVENSK\n");
    utility::Profile settings(user.home() / "ReDiZi.ini");

    app::tidy_up_after_upgrade(program, settings);
    EXPECT_FALSE(std::filesystem::exists(program / "Svensk.lng"));
    EXPECT_TRUE(std::filesystem::exists(program / "Svenska.lng"));
    EXPECT_EQ(settings.read_text("Options", "CurLanguage"), "Svenska");
    EXPECT_FALSE(std::filesystem::exists(program / "TEMPLATE" / "worddocu.tpl"));
    EXPECT_FALSE(std::filesystem::exists(program / "TEMPLATE" / "worddocu.exp"));
    // Worddoku.tpl and worddoku.exp form the replacement, found despite the capital W, and both
    // stay.
    EXPECT_TRUE(std::filesystem::exists(program / "TEMPLATE" / "Worddoku.tpl"));
}

TEST(UpgradeTidyUp, KeepsFilesWhoseReplacementIsMissing) {
    UserEnvironment user;
    const std::filesystem::path program = user.program_folder();
    std::filesystem::create_directory(program / "Template");
    // Here only worddoku.tpl stands, with no worddoku.exp, and there is no Svenska.lng. The folder
    // is named Template rather than TEMPLATE.
    for (const char* name :
         {"Svensk.lng", "Template/worddocu.tpl", "Template/worddocu.exp", "Template/worddoku.tpl"})
        write_file(program / name, "x");
    write_file(user.home() / "ReDiZi.ini", "[Options]\nCurLanguage=svensk\n");
    utility::Profile settings(user.home() / "ReDiZi.ini");

    app::tidy_up_after_upgrade(program, settings);
    // Nothing is removed, and the setting keeps its old value.
    EXPECT_TRUE(std::filesystem::exists(program / "Svensk.lng"));
    EXPECT_TRUE(std::filesystem::exists(program / "Template" / "worddocu.tpl"));
    EXPECT_EQ(settings.read_text("Options", "CurLanguage"), "svensk");
}

}  // namespace
