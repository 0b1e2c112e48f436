/*
 * Tests for the user's special folders: the data folder from XDG_DATA_HOME, the documents folder
 * from user-dirs.dirs, and the runtime folder from XDG_RUNTIME_DIR, each with its default. The
 * fixture clears HOME and the XDG variables and points HOME at a temporary folder. Every expected
 * path is therefore built from that folder and does not depend on the account running the tests.
 */
#include "utility/special_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

using test_support::TempFolder;
using test_support::write_file;

// Points HOME and the XDG variables into a temporary folder for one test.
class SpecialFolders : public testing::Test {
  protected:
    // Each variable is saved, an unset one as nullopt, before it is cleared, so TearDown can
    // restore the exact previous state.
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
            const char* value = std::getenv(name);
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
            ::unsetenv(name);
        }
        ::setenv("HOME", folder_.path().c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    // Writes the file at $HOME/.config, the place that is read while XDG_CONFIG_HOME is unset.
    void write_user_dirs(const std::string& text) {
        std::filesystem::create_directories(folder_ / ".config");
        write_file(folder_ / ".config" / "user-dirs.dirs", text);
    }

    TempFolder folder_;
    std::map<std::string, std::optional<std::string>> saved_;
};

// A relative XDG_DATA_HOME is ignored and the default under HOME applies, as when it is unset.
TEST_F(SpecialFolders, DataFolderFollowsXdgDataHomeWhenAbsolute) {
    EXPECT_EQ(utility::user_data_folder(), folder_ / ".local" / "share");
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(utility::user_data_folder(), "/srv/data");
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(utility::user_data_folder(), folder_ / ".local" / "share");
}

TEST_F(SpecialFolders, DocumentsFolderComesFromUserDirsOrDefaults) {
    EXPECT_EQ(utility::user_documents_folder(), folder_ / "Documents");
    // Other entries and leading blanks are skipped, $HOME is expanded, and a CR before the line
    // end is tolerated.
    write_user_dirs("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(utility::user_documents_folder(), folder_ / "Dokumente");
    write_user_dirs("XDG_DOCUMENTS_DIR=\"/srv/docs\"\r\n");
    EXPECT_EQ(utility::user_documents_folder(), "/srv/docs");
    // A documents entry that is the home itself, relative or unquoted: the default.
    for (const char* text : {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "XDG_DOCUMENTS_DIR=\"docs\"\n",
                             "XDG_DOCUMENTS_DIR=$HOME/docs\n", "XDG_DOCUMENTS_DIR=\"\n"}) {
        write_user_dirs(text);
        EXPECT_EQ(utility::user_documents_folder(), folder_ / "Documents") << text;
    }
    ::setenv("XDG_CONFIG_HOME", (folder_ / "elsewhere").c_str(), 1);
    write_user_dirs("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(utility::user_documents_folder(), folder_ / "Documents");
}

TEST_F(SpecialFolders, RuntimeFolderNeedsAnExistingAbsoluteFolder) {
    // With XDG_RUNTIME_DIR unset, or naming a missing folder, /tmp is used.
    EXPECT_EQ(utility::runtime_folder(), "/tmp");
    ::setenv("XDG_RUNTIME_DIR", folder_.path().c_str(), 1);
    EXPECT_EQ(utility::runtime_folder(), folder_.path());
    ::setenv("XDG_RUNTIME_DIR", (folder_ / "missing").c_str(), 1);
    EXPECT_EQ(utility::runtime_folder(), "/tmp");
}

}  // namespace
