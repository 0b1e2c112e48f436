// The templates and help pages that ship beside the program, in a copy of
// the program folder.
#include <gtest/gtest.h>

#include "dialogs/help_links.h"
#include "dialogs/language_module.h"
#include "tests/dialogs/language_test_support.h"

namespace dialogs {
namespace {

using testing::IniFileProfiles;
using testing::LanguageHarness;
using testing::RecordingOpener;

class ShippedResources : public ::testing::Test {
  protected:
    LanguageHarness harness;
    IniFileProfiles profiles;
    // Built with the copied folder as its program folder, together with the harness settings and
    // offline flag.
    LanguageModule module{
        harness.folder.path(),
        {harness.settings, profiles, harness.offline, PrimaryLanguage::Other, nullptr}};

    void SetUp() override {
        // The shipped folder is copied in before InitLanguages, so the languages, templates and
        // help pages it reads are the copies.
        std::filesystem::copy(REDIZI_RESOURCES_DIR, harness.folder.path(),
                              std::filesystem::copy_options::recursive);
        module.InitLanguages(true);
    }
};

TEST_F(ShippedResources, TemplatesAreListedInTheirOrderWithLocalisedNames) {
    module.SelectLanguage(2);
    // Menu texts use '|' between items and '-' for a separator; in the save menu the templates are
    // nested in braces after the export item.
    EXPECT_EQ(module.CopyMenuText(),
              "Copy|-|Printable web page|One line: puzzle and solution|LaTeX grid");
    // TemplateExtension numbers the templates from 1 and returns a file type name and pattern
    // joined by '|'.
    EXPECT_EQ(module.TemplateExtension(1), "Web page|*.html");
    module.SelectLanguage(3);
    EXPECT_EQ(
        module.SaveMenuText(),
        "Speichern...|-|Exportieren{Druckbare Webseite...|Eine Zeile: R\xE4tsel und L\xF6sung|"
        "LaTeX-Gitter}");
    module.SelectLanguage(1);
    EXPECT_EQ(module.TemplateExtension(3), "LaTeX-dokument|*.tex");
}

TEST_F(ShippedResources, EveryHelpIdTheProgramUsesHasALocalPage) {
    // Offline, help opens local page files, so every id must resolve to a file and no web address
    // may be opened.
    harness.offline.is_offline = true;
    module.SelectLanguage(2);
    RecordingOpener opener;
    const HelpLinks links(module, harness.offline, opener);
    const char* ids[] = {"settings",      "tipcolor",       "showinfo",      "new_empty",
                         "setcaption",    "no_hint",        "no_candidates", "naked_single",
                         "hidden_single", "naked_pairs",    "hidden_pairs",  "locked_candidates",
                         "naked_triples", "hidden_triples", "naked_quads",   "hidden_quads",
                         "x_wing",        "swordfish",      "jellyfish",     "xy_wing",
                         "colors",        "multicolors"};
    for (const char* id : ids) {
        links.OpenHelpPage(std::string("help/?id=") + id);
        ASSERT_FALSE(opener.files.empty()) << id;
        EXPECT_EQ(opener.files.back().filename(), std::string(id) + ".html");
    }
    // An empty id falls back to the help index page, help.html.
    links.OpenHelpPage("help/?id=");
    EXPECT_EQ(opener.files.back().filename(), "help.html");
    EXPECT_TRUE(opener.addresses.empty());
    // The help menu entry begins with its text followed by a tab.
    EXPECT_EQ(module.HelpMenuText().substr(0, 8), "Help...\t");
}

}  // namespace
}  // namespace dialogs
