/*
 * Tests open_document, open_address and mailto_address with a listener installed in place of the
 * desktop. The listener records each URL handed to it and returns answer, and the open functions
 * pass that back as their result. A missing file, an address without a scheme, and an address
 * containing a space never reach the listener.
 */
#include "runtime/desktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace runtime {
namespace {

class DesktopTest : public ::testing::Test {
  protected:
    DesktopTest() {
        set_desktop_listener([this](const std::string& url) {
            opened.push_back(url);
            return answer;
        });
    }
    ~DesktopTest() override { set_desktop_listener({}); }

    std::vector<std::string> opened;
    bool answer = true;
};

TEST_F(DesktopTest, AnExistingDocumentOpensAsAFileAddress) {
    const test_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "puzzle 1 (ü).txt";
    std::ofstream(file) << "x";
    EXPECT_TRUE(open_document(file.string()));
    ASSERT_EQ(opened.size(), 1u);
    // Spaces and non-ASCII bytes in the path are percent-encoded as UTF-8; parentheses stay
    // literal.
    EXPECT_EQ(opened[0], "file://" + folder.path().string() + "/puzzle%201%20(%C3%BC).txt");
    answer = false;
    EXPECT_FALSE(open_document(file.string()));  // nothing could open it
}

TEST_F(DesktopTest, AMissingDocumentIsNotOffered) {
    EXPECT_FALSE(open_document("/no/such/folder/file.txt"));
    EXPECT_FALSE(open_document(""));
    EXPECT_TRUE(opened.empty());
}

TEST_F(DesktopTest, OnlyAddressesWithASchemeAreOpened) {
    EXPECT_TRUE(open_address("https://www.example.org/help/?id=new_empty"));
    EXPECT_TRUE(open_address("mailto:?subject=Hi"));
    EXPECT_FALSE(open_address("www.example.org"));
    EXPECT_FALSE(open_address(""));
    // A space makes the address invalid even though it has a scheme.
    EXPECT_FALSE(open_address("http://exa mple.org/"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.example.org/help/?id=new_empty",
                                                "mailto:?subject=Hi"}));
}

TEST(MailtoAddress, SubjectAndBodyArePercentEncodedUtf8) {
    // Subject and body are percent-encoded, "!" included, and "\n" becomes %0D%0A.
    EXPECT_EQ(mailto_address("ReDiZi - Quorbler", "Try it!\n"),
              "mailto:?subject=ReDiZi%20-%20Quorbler&body=Try%20it%21%0D%0A");
    EXPECT_EQ(mailto_address("Gr\xF6\xDF"
                             "e & \x80",
                             "a=b?c#d%e+f/g"),
              "mailto:?subject=Gr%C3%B6%C3%9Fe%20%26%20%E2%82%AC"
              "&body=a%3Db%3Fc%23d%25e%2Bf%2Fg");
    // A lone CR and a lone LF each become one CR LF, and a CR LF pair stays a single one.
    EXPECT_EQ(mailto_address("", "1\r\n2\r3\n"), "mailto:?subject=&body=1%0D%0A2%0D%0A3%0D%0A");
    // Unreserved characters stay literal.
    EXPECT_EQ(mailto_address("-._~", ""), "mailto:?subject=-._~&body=");
}

}  // namespace
}  // namespace runtime
