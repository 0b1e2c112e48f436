/*
 * Tests the menu strings built from the selected language. Items are separated by "|", "-" is a
 * separator, "+" ticks the current item, "\t" puts a shortcut after an item, and braces hold a
 * submenu. start() rescans the folder before selecting, so files and profile values written after
 * construction are found.
 */
#include <gtest/gtest.h>

#include "dialogs/language_module.h"
#include "tests/dialogs/language_test_support.h"

namespace dialogs {
namespace {

using testing::LanguageHarness;

class MenuTexts : public ::testing::Test {
  protected:
    LanguageHarness harness;
    LanguageModule module = harness.make();

    void start(int language) {
        module.InitLanguages(true);
        module.SelectLanguage(language);
    }
};

TEST_F(MenuTexts, LanguageMenuTicksTheCurrentLanguage) {
    harness.folder.write("Francais.lng", "LangID=fr\r\nLanguage=Francais|x\r\n");
    start(2);
    // English is ticked with "+", and the "|" inside the file's Language text shows as a blank so
    // it does not split the item.
    EXPECT_EQ(module.LanguageMenuText(2), "Norsk|+English|Deutsch|Francais x");
    EXPECT_EQ(module.LanguageName(4), "francais|x");
    // LanguageName returns an empty string for 0 and for numbers past the count.
    EXPECT_EQ(module.LanguageName(5), "");
    EXPECT_EQ(module.LanguageName(0), "");
}

TEST_F(MenuTexts, HelpMenuOffersLocalHelpOnlyOfflineWithTheFilePresent) {
    start(2);
    const std::string online_tail =
        "\tF1|FAQ|-|Look for free update|-|Tell a friend...|-|About ReDiZi - Quorbel ...";
    EXPECT_EQ(module.HelpMenuText(), "Help...   (Internet)" + online_tail);
    harness.offline.is_offline = true;
    // Being offline alone is not enough: without the local help file the menu still offers
    // Internet help.
    EXPECT_EQ(module.HelpMenuText(), "Help...   (Internet)" + online_tail);
    harness.folder.write("help/HELP.html", "<html></html>");
    EXPECT_EQ(module.HelpMenuText(), "Help..." + online_tail);
}

TEST_F(MenuTexts, NewPuzzleMenuMarksTheCurrentLevel) {
    start(2);
    // The F4 shortcut goes after the third level, counting Very Easy as 1; level 0 marks no item.
    EXPECT_EQ(module.NewPuzzleMenuText(3),
              "Empty|-|Very Easy|Easy|Middle\tF4|Hard|Very Hard|Expert|Super Sudoku|");
    EXPECT_EQ(module.NewPuzzleMenuText(0),
              "Empty|-|Very Easy|Easy|Middle|Hard|Very Hard|Expert|Super Sudoku|");
}

TEST_F(MenuTexts, CopyAndSaveMenusListTheTemplates) {
    start(2);
    // With no templates, both menus are just the plain command.
    EXPECT_EQ(module.CopyMenuText(), "Copy");
    EXPECT_EQ(module.SaveMenuText(), "Save...");

    harness.folder.write("TEMPLATE/Web.tpl", "");
    harness.folder.write("TEMPLATE/csv.tpl", "");
    harness.profiles.values["Web.exp/Options/Pos"] = std::string("2");
    harness.profiles.values["Web.exp/Options/Name"] = "Web page";
    harness.profiles.values["Web.exp/Options/Name_de"] = "Webseite...";
    start(3);
    // The copy menu drops the trailing "..." of the German template name, which the save menu
    // keeps inside its export submenu.
    EXPECT_EQ(module.CopyMenuText(), "Kopieren|-|Webseite|csv");
    EXPECT_EQ(module.SaveMenuText(), "Speichern...|-|Exportieren{Webseite...|csv}");
    EXPECT_EQ(module.TemplatePath(1), harness.folder.path() / "TEMPLATE" / "Web.tpl");
    // Template numbers start at 1; 3 is past the two templates and gives an empty path, and 0
    // gives no extension.
    EXPECT_EQ(module.TemplatePath(3), std::filesystem::path());
    EXPECT_EQ(module.TemplateExtension(0), "");
}

}  // namespace
}  // namespace dialogs
