/*
 * These tests cover build_template_list, which collects the .tpl files of a program's TEMPLATE
 * folder, and of a user's Template folder when one is given, into numbered ExportTemplate entries.
 * Each entry takes its display name, position and extension from a same-named .exp file read
 * through a profile store. Here that store is a map keyed "file/section/key". Placed entries come
 * first in Pos order, then the rest by lower-case file name, and numbering starts at 1.
 * localise_templates later swaps in the language-suffixed values.
 */
#include "dialogs/export_templates.h"

#include <gtest/gtest.h>

#include "tests/dialogs/language_test_support.h"

namespace dialogs {
namespace {

using testing::FakeProfiles;
using testing::TempFolder;

// build() reads only the program folder; tests that need a user folder call build_template_list
// themselves.
class ExportTemplates : public ::testing::Test {
  protected:
    TempFolder folder;
    FakeProfiles profiles;

    std::vector<ExportTemplate> build() { return build_template_list(folder.path(), profiles); }
};

// The user's own template folder is searched too; a template of the same name
// takes the place of the program folder's, with its own settings file.
TEST_F(ExportTemplates, UsersOwnTemplatesJoinAndReplaceTheProgramFolders) {
    // The user's web.TPL matches the program's Web.tpl in spite of case and replaces it. It keeps
    // its own spelling and its own web.exp beside it, so the merged result is three entries: Card,
    // Line and web.
    const TempFolder user;
    folder.write("TEMPLATE/Web.tpl", "");
    folder.write("TEMPLATE/Line.tpl", "");
    user.write("Template/web.TPL", "");
    user.write("Template/Card.tpl", "");

    const std::vector<ExportTemplate> templates =
        build_template_list(folder.path(), profiles, user.path());
    ASSERT_EQ(templates.size(), 3u);
    EXPECT_EQ(templates[0].TemplatePath, user.path() / "Template" / "Card.tpl");
    EXPECT_EQ(templates[1].TemplatePath, folder.path() / "TEMPLATE" / "Line.tpl");
    EXPECT_EQ(templates[2].TemplatePath, user.path() / "Template" / "web.TPL");
    EXPECT_EQ(templates[2].SettingsPath, user.path() / "Template" / "web.exp");
    // Passing the program folder as the user folder lists each file once: two entries, not four.
    EXPECT_EQ(build_template_list(folder.path(), profiles, folder.path()).size(), 2u);
}

TEST_F(ExportTemplates, PlacedTemplatesComeFirstThenTheRestByLowerCaseFileName) {
    // note.txt is skipped and Plain.TPL counts, so the extension is matched in any case, which
    // leaves four templates.
    for (const char* name : {"Web.tpl", "csv.tpl", "Alpha.tpl", "Plain.TPL", "note.txt"}) {
        folder.write(std::filesystem::path("TEMPLATE") / name, "");
    }
    // Plain (Pos 1) and Web (Pos 2) lead. csv has Pos 0, below 1, so it is unplaced and sorts with
    // Alpha by lower-case name: "alpha" comes before "csv".
    profiles.values["Web.exp/Options/Pos"] = "2";
    profiles.values["Web.exp/Options/Name"] = "Web page...";
    profiles.values["Web.exp/Options/Name_de"] = "Webseite...";
    profiles.values["csv.exp/Options/Pos"] = "0";  // below 1: unplaced
    profiles.values["Plain.exp/Options/Pos"] = "1";

    std::vector<ExportTemplate> templates = build();
    ASSERT_EQ(templates.size(), 4u);
    const char* expected[] = {"Plain", "Web", "Alpha", "csv"};
    for (std::size_t i = 0; i < templates.size(); ++i) {
        EXPECT_EQ(templates[i].BaseName, expected[i]);
        EXPECT_EQ(templates[i].TemplateNumber, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(templates[1].DisplayName, "Web page...");
    EXPECT_EQ(templates[1].TemplatePath, folder.path() / "TEMPLATE" / "Web.tpl");
    EXPECT_EQ(templates[3].Pos, kUnplacedTemplate);

    // With "de" the Name_de value is used. "fr" has no Name_fr, so the plain Name comes back.
    localise_templates(templates, "de", profiles);
    EXPECT_EQ(templates[1].DisplayName, "Webseite...");
    localise_templates(templates, "fr", profiles);
    EXPECT_EQ(templates[1].DisplayName, "Web page...");
}

TEST_F(ExportTemplates, MissingSettingsFileGivesBaseNameUnplacedAndNoExtension) {
    // A folder spelled Template is found too. With no Grid.exp the base name is the display name,
    // Pos is unplaced and the extension is empty, yet SettingsPath still names Grid.exp in that
    // folder.
    folder.write("Template/Grid.tpl", "");  // the folder name in another case
    const std::vector<ExportTemplate> templates = build();
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0].DisplayName, "Grid");
    EXPECT_EQ(templates[0].Pos, kUnplacedTemplate);
    EXPECT_EQ(templates[0].Extension, "");
    EXPECT_EQ(templates[0].SettingsPath, folder.path() / "Template" / "Grid.exp");
}

// A localised value of only blanks falls back to the plain one. Trailing blanks are trimmed, so
// "LaTeX grid   " becomes "LaTeX grid" and "tex " becomes "tex".
TEST_F(ExportTemplates, LocalisedValuesFallBackWhenEmptyAndLoseTrailingBlanks) {
    folder.write("TEMPLATE/Grid.tpl", "");
    profiles.values["Grid.exp/Options/Name"] = "LaTeX grid   ";
    profiles.values["Grid.exp/Options/Name_no"] = "   ";
    profiles.values["Grid.exp/Options/Extension"] = "tex ";
    profiles.values["Grid.exp/Options/Extension_de"] = "latex";
    std::vector<ExportTemplate> templates = build();
    localise_templates(templates, "no", profiles);
    EXPECT_EQ(templates[0].DisplayName, "LaTeX grid");
    EXPECT_EQ(templates[0].Extension, "tex");
    localise_templates(templates, "de", profiles);
    EXPECT_EQ(templates[0].Extension, "latex");
}

// With no template folder at all the list is empty. A 100-character name is cut to
// kMaxTemplateName.
TEST_F(ExportTemplates, LongNamesAreCutAndNoFolderMeansNoTemplates) {
    EXPECT_TRUE(build().empty());
    folder.write("TEMPLATE/Grid.tpl", "");
    profiles.values["Grid.exp/Options/Name"] = std::string(100, 'n');
    EXPECT_EQ(build()[0].DisplayName.size(), kMaxTemplateName);
}

}  // namespace
}  // namespace dialogs
