/*
 * These tests cover HelpLinks::OpenHelpPage, which hands the opener either a web address or a
 * local HTML file. An address is the site root, the trimmed page and an "l=" language parameter,
 * joined with "?" or "&", followed by a fixed query tail. When harness.offline is set, a help id
 * is opened from a local file if one exists, and otherwise the request falls back to the web.
 * RecordingOpener keeps every address and file it is given.
 */
#include "dialogs/help_links.h"

#include <gtest/gtest.h>

#include "tests/dialogs/language_test_support.h"

namespace dialogs {
namespace {

using testing::LanguageHarness;
using testing::RecordingOpener;

class HelpLinksTest : public ::testing::Test {
  protected:
    LanguageHarness harness;
    LanguageModule module = harness.make();
    RecordingOpener opener;
    HelpLinks links{module, harness.offline, opener};

    // Selecting language 2 makes "en" the language used when a call passes none.
    void SetUp() override {
        module.InitLanguages(true);
        module.SelectLanguage(2);
    }
};

const std::string kSite = "http://www.example.org/redizi/";

TEST_F(HelpLinksTest, OnlineAddresses) {
    struct Case {
        std::string_view page, language;
        bool home;
        std::string expected;
    };
    // Trailing blanks are trimmed from page and language. home=true drops the page. Blanks, '&'
    // and '=' are percent-encoded. Code-page letters become UTF-8 before encoding, and the
    // language is cut to ten characters: three letters plus "abcdefghij" keeps only "abcdefg"
    // after them.
    const Case cases[] = {
        {"help/?id=settings", "", false, kSite + "help/?id=settings&l=en&ver=10.09&b=1009"},
        {"faq/", "de", false, kSite + "faq/?l=de&ver=10.09&b=1009"},
        {"", "", false, kSite + "?l=en&ver=10.09&b=1009"},
        {"faq/", "no  ", true, kSite + "?l=no&ver=10.09&b=1009"},
        {"help/?id=tipcolor   ", "", false, kSite + "help/?id=tipcolor&l=en&ver=10.09&b=1009"},
        {"help/?id=new empty", "fr&x=1", false,
         kSite + "help/?id=new%20empty&l=fr%26x%3D1&ver=10.09&b=1009"},
        {"faq/",
         "\xE6\xF8\xE5"
         "abcdefghij",
         false, kSite + "faq/?l=%C3%A6%C3%B8%C3%A5abcdefg&ver=10.09&b=1009"},
    };
    for (const Case& c : cases) {
        links.OpenHelpPage(c.page, c.language, c.home);
        ASSERT_FALSE(opener.addresses.empty());
        EXPECT_EQ(opener.addresses.back(), c.expected) << c.page;
    }
    EXPECT_TRUE(opener.files.empty());
}

TEST_F(HelpLinksTest, CurrentLanguageIsTheDefault) {
    // A call without a language uses the selected one; language 3 gives "de".
    module.SelectLanguage(3);
    links.OpenHelpPage("faq/");
    EXPECT_EQ(opener.addresses.back(), kSite + "faq/?l=de&ver=10.09&b=1009");
}

// Offline, the page named by the id is opened from the help folder and nothing goes to the web,
// even with a general page present in a second folder.
TEST_F(HelpLinksTest, OfflineOpensTheLocalPageOfTheId) {
    harness.offline.is_offline = true;
    const auto settings = harness.folder.write("help/settings.html", "<html></html>");
    harness.folder.write("Help/help.html", "<html></html>");  // a second folder in another case
    links.OpenHelpPage("help/?id=settings");
    ASSERT_EQ(opener.files.size(), 1u);
    EXPECT_EQ(opener.files.back(), settings);
    EXPECT_TRUE(opener.addresses.empty());
}

TEST_F(HelpLinksTest, OfflineFallsBackToTheGeneralPageThenToTheWeb) {
    harness.offline.is_offline = true;
    links.OpenHelpPage("help/?id=settings");
    EXPECT_EQ(opener.addresses.back(), kSite + "help/?id=settings&l=en&ver=10.09&b=1009");

    const auto general = harness.folder.write("Help/help.html", "<html></html>");
    for (const char* page : {"help/?id=settings", "help/?ID=", "help/?id=../../etc/passwd"}) {
        opener.files.clear();
        links.OpenHelpPage(page);
        ASSERT_EQ(opener.files.size(), 1u) << page;
        EXPECT_EQ(opener.files.back(), general) << page;
    }
    // Pages without an id and the home page stay on the web.
    links.OpenHelpPage("faq/");
    links.OpenHelpPage("help/?id=settings", "", true);
    EXPECT_EQ(opener.addresses.back(), kSite + "?l=en&ver=10.09&b=1009");
}

}  // namespace
}  // namespace dialogs
