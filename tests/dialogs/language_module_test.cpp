/*
 * Tests how LanguageModule finds and picks a language. InitLanguages(true) scans the program
 * folder and returns the language count: 3 built-in ones (1 Norsk, 2 English, 3 Deutsch) plus one
 * for each .lng file. SelectLanguage(0) chooses in order by a pending command-line name, then the
 * saved Options/CurLanguage value, then the system language, while a positive number loads that
 * language directly. Each test builds the module through LanguageHarness and reads results from
 * loaded_language(), GetLangText and the recording listener.
 */
#include "dialogs/language_module.h"

#include <gtest/gtest.h>

#include "tests/dialogs/language_test_support.h"

namespace dialogs {
namespace {

using testing::LanguageHarness;

class SelectLanguage : public ::testing::Test {
  protected:
    LanguageHarness harness;

    // Stores the value where SelectLanguage(0) looks for the saved choice; a later
    // SelectLanguage(0) sees it because the module reads the same FakeSettings object.
    void save_choice(std::string value) { harness.settings.values["Options/CurLanguage"] = value; }
};

TEST_F(SelectLanguage, EmptyFolderStartsInTheSystemLanguage) {
    struct Case {
        PrimaryLanguage system;
        int language;
        const char* caption;
    };
    // Norwegian and Danish both fall to Norsk (1) when no Danish file exists, German gets Deutsch
    // (3), and French or any other system language ends in English (2).
    for (const Case& c : {Case{PrimaryLanguage::German, 3, "ReDiZi - Quorbler"},
                          Case{PrimaryLanguage::Norwegian, 1, "ReDiZi - quorbelen"},
                          Case{PrimaryLanguage::Danish, 1, "ReDiZi - quorbelen"},
                          Case{PrimaryLanguage::French, 2, "ReDiZi - Quorbel"},
                          Case{PrimaryLanguage::Other, 2, "ReDiZi - Quorbel"}}) {
        // A separate harness per case, so no listener record or module state from one case carries
        // into the next.
        LanguageHarness fresh;
        LanguageModule module = fresh.make(c.system);
        EXPECT_EQ(module.InitLanguages(true), 3);
        module.SelectLanguage(0);
        EXPECT_EQ(module.loaded_language(), c.language) << int(c.system);
        EXPECT_EQ(module.GetLangText(LangKey::Caption), c.caption);
    }
}

TEST_F(SelectLanguage, DanishSystemPrefersADanskFileWithEnglishForItsMissingKeys) {
    harness.folder.write("dansk.lng", "LangID=da\r\nBtnCancel=Annuller\r\n");
    LanguageModule module = harness.make(PrimaryLanguage::Danish);
    // The dansk.lng file raises the count from 3 to 4 and becomes language 4, which a Danish
    // system prefers over Norsk.
    ASSERT_EQ(module.InitLanguages(true), 4);
    module.SelectLanguage(0);
    EXPECT_EQ(module.loaded_language(), 4);
    EXPECT_EQ(module.GetLangText(LangKey::BtnCancel), "Annuller");
    // BtnOk is missing from dansk.lng, so the English built-in text fills the gap.
    EXPECT_EQ(module.GetLangText(LangKey::BtnOk), "Ok");
    EXPECT_EQ(module.GetLangText(LangKey::LangID), "da");
}

TEST_F(SelectLanguage, SavedChoiceByNumberOrNameBeatsTheSystemLanguage) {
    harness.folder.write("Svenska.lng", "LangID=sv\r\n");
    LanguageModule module = harness.make(PrimaryLanguage::German);
    module.InitLanguages(true);
    save_choice("1");
    module.SelectLanguage(0);
    EXPECT_EQ(module.loaded_language(), 1);
    save_choice("SVENSKA");
    module.SelectLanguage(0);
    // Names match regardless of case, so "SVENSKA" finds Svenska.lng, language 4.
    EXPECT_EQ(module.loaded_language(), 4);
    save_choice("9");  // a language no longer there
    module.SelectLanguage(0);
    // Number 9 is past the count of 4, so the choice is ignored and the German system language (3)
    // wins.
    EXPECT_EQ(module.loaded_language(), 3);
    save_choice("klingon");
    module.SelectLanguage(0);
    EXPECT_EQ(module.loaded_language(), 3);
}

TEST_F(SelectLanguage, StoredChoiceOfEachLanguageSelectsItAgain) {
    harness.folder.write("Svenska.lng", "LangID=sv\r\n");
    LanguageModule module = harness.make(PrimaryLanguage::German);
    module.InitLanguages(true);
    // CurLanguage gives the value to store: the number for a built-in language, the lowercased
    // file name for a file language, and an empty string past the count (5 of 4).
    EXPECT_EQ(module.CurLanguage(1), "1");
    EXPECT_EQ(module.CurLanguage(4), "svenska");
    EXPECT_EQ(module.CurLanguage(5), "");
    for (int language = 1; language <= 4; ++language) {
        save_choice(module.CurLanguage(language));
        module.SelectLanguage(0);
        EXPECT_EQ(module.loaded_language(), language);
    }
}

TEST_F(SelectLanguage, CommandLineNameActsOnce) {
    LanguageModule module = harness.make(PrimaryLanguage::Other);
    module.InitLanguages(true);
    module.set_command_line_language("Deutsch");
    save_choice("1");
    module.SelectLanguage(0);
    // The command-line name beats the saved "1" on this first call only.
    EXPECT_EQ(module.loaded_language(), 3);
    module.SelectLanguage(0);
    // The command-line name is used up, so the saved choice 1 now applies.
    EXPECT_EQ(module.loaded_language(), 1);
    module.set_command_line_language("nonesuch");
    module.SelectLanguage(0);
    // An unknown command-line name changes nothing and the saved choice stays in force.
    EXPECT_EQ(module.loaded_language(), 1);
}

TEST_F(SelectLanguage, ChoosingTheLoadedLanguageDoesNotReloadButANumberAlwaysDoes) {
    LanguageModule module = harness.make(PrimaryLanguage::Other);
    module.InitLanguages(true);
    module.SelectLanguage(0);
    // Asking by 0 for the language already loaded (2) sends nothing new to the listener.
    module.SelectLanguage(0);
    EXPECT_EQ(harness.listener.selected, (std::vector<int>{2}));
    module.SelectLanguage(2);
    module.SelectLanguage(3);
    // An explicit number notifies and reloads even when it is already loaded, giving 2, 2, 3 and
    // three loads.
    EXPECT_EQ(harness.listener.selected, (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(harness.listener.loads, 3);
}

TEST_F(SelectLanguage, LanguageFileOverridesKeyByKeyAndFeedsTheEditMenu) {
    harness.folder.write("English.lng", "ItemCut=Snip\r\nItemPaste=Stick\r\nBtnOk=Okay\r\n");
    LanguageModule module = harness.make();
    module.InitLanguages(true);
    module.SelectLanguage(2);
    EXPECT_EQ(module.GetLangText(LangKey::BtnOk), "Okay");
    EXPECT_EQ(module.GetLangText(LangKey::BtnNo), "No");
    // The edit menu gets the file's cut and paste texts and the built-in copy and select-all
    // texts.
    EXPECT_EQ(harness.listener.edit_texts,
              (std::vector<std::string>{"Snip", "Copy", "Stick", "Select all"}));
}

TEST_F(SelectLanguage, EmptyOrVanishedFileLeavesTheBuiltInTexts) {
    harness.folder.write("Deutsch.lng", "");
    harness.folder.write("Extra.lng", "BtnOk=Extra\r\n");
    LanguageModule module = harness.make();
    module.InitLanguages(true);
    // Extra.lng was counted as language 4 at scan time and is deleted before it is selected.
    std::filesystem::remove(harness.folder.path() / "Extra.lng");
    module.SelectLanguage(3);
    EXPECT_EQ(module.GetLangText(LangKey::BtnCancel), "Abbrechen");
    module.SelectLanguage(4);
    EXPECT_EQ(module.GetLangText(LangKey::BtnOk), "Ok");
    // Neither the empty file nor the vanished one sends edit-menu texts to the listener.
    EXPECT_TRUE(harness.listener.edit_texts.empty());
}

TEST_F(SelectLanguage, TemplatesFollowTheLanguage) {
    harness.folder.write("TEMPLATE/Web.tpl", "");
    harness.profiles.values["Web.exp/Options/Name"] = "Web page";
    harness.profiles.values["Web.exp/Options/Name_de"] = "Webseite";
    LanguageModule module = harness.make();
    module.InitLanguages(true);
    module.SelectLanguage(3);
    // With German loaded, the template's display name comes from the Name_de key, and English
    // falls back to plain Name.
    EXPECT_EQ(module.templates()[0].DisplayName, "Webseite");
    module.SelectLanguage(2);
    EXPECT_EQ(module.templates()[0].DisplayName, "Web page");
}

TEST_F(SelectLanguage, FreeLanguagesReleasesEverything) {
    LanguageModule module = harness.make();
    module.InitLanguages(true);
    module.SelectLanguage(1);
    module.FreeLanguages();
    EXPECT_TRUE(module.languages().empty());
    EXPECT_EQ(module.loaded_language(), 0);
    // After freeing, a key with no text comes back as its lowercased name.
    EXPECT_EQ(module.GetLangText(LangKey::BtnOk), "btnok");
}

}  // namespace
}  // namespace dialogs
