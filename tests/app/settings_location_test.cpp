/*
 * Checks where settle_folders places the settings file and the documents folder, and what it moves
 * or copies there. Each test runs in a fake user environment with its own program folder and home.
 * settle() opens the settings Profile beside the program, reads the configuration file next to it,
 * and lets settle_folders point settings_ at the chosen file. A first run moves the settings into
 * the per-user data folder and copies puzzle files into the documents folder. A later run, a
 * failed copy, a portable configuration and a lack of per-user folders each leave the files where
 * they are.
 */
#include "app/settings_location.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <string>

#include "tests/app/user_environment.h"

namespace {

using test_support::read_file;
using test_support::UserEnvironment;
using test_support::write_file;
using utility::Profile;

// CRLF settings with a leading comment line and two [Settings] path keys from the old place, which
// the move drops.
const std::string kOldSettings =
    "; my settings\r\n[Options]\r\nFontSize=10\r\n[Settings]\r\nCurFile=/old/a.sdk\r\n"
    "CurExportDir=/old\r\nBackground=~grey.bmp\r\n";

class SettingsLocation : public testing::Test {
  protected:
    // One start: the settings service begins beside the program.
    app::SettingsLocation settle() {
        // settings_ is replaced on each call, so a second settle() starts again from the file
        // beside the program, as a fresh start of the program would.
        settings_ = Profile(program() / "ReDiZi.ini");
        const Profile configuration(program() / "ReDiZi.cfg");
        // settle_folders can point settings_ at a different file; the tests check this through
        // settings_.file().
        return app::settle_folders(program(), configuration, app::user_folders_from_environment(),
                                   settings_);
    }
    std::filesystem::path program() const { return user_.program_folder(); }

    UserEnvironment user_;
    // Starts with an empty path; only settle() gives it a real file.
    Profile settings_{""};
};

// The settings file is moved, so it is gone from the program folder, but default.sdk_ is copied,
// so both folders hold it afterwards.
TEST_F(SettingsLocation, FirstRunMovesTheSettingsBesideTheProgramIntoTheUsersFolder) {
    write_file(program() / "ReDiZi.ini", kOldSettings);
    write_file(program() / "default.sdk_", "working puzzle");

    const app::SettingsLocation location = settle();
    EXPECT_EQ(location.settings_folder, user_.data_folder());
    EXPECT_FALSE(location.portable);
    EXPECT_EQ(settings_.file(), user_.data_folder() / "ReDiZi.ini");
    EXPECT_FALSE(std::filesystem::exists(program() / "ReDiZi.ini"));
    EXPECT_EQ(read_file(program() / "default.sdk_"), "working puzzle");
    EXPECT_EQ(read_file(user_.data_folder() / "default.sdk_"), "working puzzle");
    // The copy keeps everything but the last-used file and export folder.
    EXPECT_EQ(read_file(settings_.file()),
              "; my settings\r\n[Options]\r\nFontSize=10\r\n[Settings]\r\n"
              "Background=~grey.bmp\r\n");
}

TEST_F(SettingsLocation, SecondRunMovesNothing) {
    write_file(program() / "ReDiZi.ini", kOldSettings);
    settle();
    settings_.write("Settings", "CurFile", "/new/b.sdk");
    write_file(program() / "ReDiZi.ini", "[Options]\r\nFontSize=20\r\n");
    write_file(program() / "default.sdk_", "newer puzzle");

    EXPECT_EQ(settle().settings_folder, user_.data_folder());
    EXPECT_EQ(read_file(program() / "ReDiZi.ini"), "[Options]\r\nFontSize=20\r\n");
    // 10 is the value moved on the first run, not the 20 written beside the program afterwards.
    EXPECT_EQ(settings_.read_text("Options", "FontSize"), "10");
    EXPECT_EQ(settings_.read_text("Settings", "CurFile"), "/new/b.sdk");
    EXPECT_FALSE(std::filesystem::exists(user_.data_folder() / "default.sdk_"));
}

// Writes fail beyond a few bytes, as on a full disk, while the object lives.
class FullDisk {
  public:
    // SIGXFSZ is set to be ignored before the soft limit drops to 8 bytes. With the signal
    // ignored, a write past the limit fails instead of ending the process.
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        // Only the soft limit is lowered; the hard limit stays, so the destructor can raise the
        // soft limit back.
        small.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    // The limit is restored before the old SIGXFSZ action comes back.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
    }

  private:
    rlimit saved_{};
    void (*old_handler_)(int) = nullptr;
};

// Under the 8-byte limit the settings cannot be copied. They stay beside the program, unchanged,
// and the data folder made for them is removed. Once the limit is lifted, the second settle
// completes the move.
TEST_F(SettingsLocation, AFailedCopyKeepsTheOnlySettingsWhereTheyAre) {
    write_file(program() / "ReDiZi.ini", kOldSettings);
    write_file(program() / "default.sdk_", "working puzzle");
    app::SettingsLocation location;
    {
        // Scoped so the limit is lifted before the checks and the second settle.
        const FullDisk full_disk;
        location = settle();
    }
    EXPECT_EQ(location.settings_folder, program());
    EXPECT_EQ(settings_.file(), program() / "ReDiZi.ini");
    EXPECT_EQ(read_file(program() / "ReDiZi.ini"), kOldSettings);
    EXPECT_EQ(read_file(program() / "default.sdk_"), "working puzzle");
    // The folder is taken away again, so the next run tries once more.
    EXPECT_FALSE(std::filesystem::exists(user_.data_folder()));

    EXPECT_EQ(settle().settings_folder, user_.data_folder());
    EXPECT_FALSE(std::filesystem::exists(program() / "ReDiZi.ini"));
    EXPECT_EQ(settings_.read_text("Settings", "Background"), "~grey.bmp");
}

// The configuration keys carry stray spaces around the name and value, and %ProgramPath% matches
// in any letter case. Portable mode keeps the settings beside the program, creates nothing under
// the home, and copies no puzzle file into the configured documents folder.
TEST_F(SettingsLocation, PortableInstallationKeepsEverythingBesideTheProgram) {
    write_file(program() / "ReDiZi.cfg",
               "[Settings]\nInstallation =  Portable \nApplicationData=%ProgramPath%\n"
               "PersonalData=%programpath%puzzles\n");
    std::filesystem::create_directory(program() / "puzzles");
    write_file(program() / "ReDiZi.ini", kOldSettings);
    write_file(program() / "mine.sdk", "puzzle");

    const app::SettingsLocation location = settle();
    EXPECT_TRUE(location.portable);
    EXPECT_EQ(location.settings_folder, program());
    // The empty last component produces the trailing separator that configured_folder returns.
    EXPECT_EQ(location.documents_folder, program() / "puzzles" / "");
    EXPECT_EQ(settings_.file(), program() / "ReDiZi.ini");
    EXPECT_EQ(read_file(program() / "ReDiZi.ini"), kOldSettings);
    EXPECT_FALSE(std::filesystem::exists(user_.home() / ".local"));
    EXPECT_FALSE(std::filesystem::exists(user_.home() / "Documents"));
    EXPECT_FALSE(std::filesystem::exists(program() / "puzzles" / "mine.sdk"));
}

// Configured folders that do not exist, whether relative or absolute, fall back to the per-user
// folders.
TEST_F(SettingsLocation, ConfiguredFoldersThatDoNotExistAreIgnored) {
    write_file(program() / "ReDiZi.cfg", "[Settings]\nApplicationData=gone\nPersonalData=/gone\n");
    const app::SettingsLocation location = settle();
    EXPECT_EQ(location.settings_folder, user_.data_folder());
    EXPECT_EQ(location.documents_folder, user_.documents_folder());
}

// %PROGRAMPATH% is replaced in any case, and relative paths are resolved from the program folder
// with . and .. removed. An existing folder comes back with a trailing separator, while an empty
// or missing one gives an empty path.
TEST(ConfiguredFolder, TakesProgramPathAndRelativePathsFromTheProgramFolder) {
    UserEnvironment user;
    const std::filesystem::path program = user.program_folder();
    std::filesystem::create_directories(program / "data" / "ini");
    EXPECT_EQ(app::configured_folder("%PROGRAMPATH%", program), program);
    EXPECT_EQ(app::configured_folder("%programpath%/data", program), program / "data" / "");
    EXPECT_EQ(app::configured_folder("data/ini", program), program / "data" / "ini" / "");
    EXPECT_EQ(app::configured_folder("./data/../data", program), program / "data" / "");
    EXPECT_EQ(app::configured_folder((program / "data").string(), program), program / "data" / "");
    EXPECT_EQ(app::configured_folder("", program), "");
    EXPECT_EQ(app::configured_folder("missing", program), "");
}

// Only .sdk entries, in any letter case, that are files are copied; other extensions and a
// directory named like a puzzle are not. The copy happens only while the documents folder is new,
// so a removed copy is not restored by the next settle.
TEST_F(SettingsLocation, ANewDocumentsFolderGetsThePuzzleFilesOnce) {
    write_file(program() / "one.sdk", "1");
    write_file(program() / "Two.SDK", "2");
    write_file(program() / "three.txt", "3");
    std::filesystem::create_directory(program() / "folder.sdk");

    const app::SettingsLocation location = settle();
    EXPECT_EQ(location.documents_folder, user_.documents_folder());
    EXPECT_EQ(read_file(user_.documents_folder() / "one.sdk"), "1");
    EXPECT_EQ(read_file(user_.documents_folder() / "Two.SDK"), "2");
    EXPECT_FALSE(std::filesystem::exists(user_.documents_folder() / "three.txt"));
    EXPECT_FALSE(std::filesystem::exists(user_.documents_folder() / "folder.sdk"));

    std::filesystem::remove(user_.documents_folder() / "one.sdk");
    settle();
    EXPECT_FALSE(std::filesystem::exists(user_.documents_folder() / "one.sdk"));
}

// The documents folder comes from the desktop's user-dirs file with $HOME expanded, and the
// program's own subfolders are appended to it.
TEST_F(SettingsLocation, TheDesktopsDocumentsFolderIsUsed) {
    std::filesystem::create_directories(user_.home() / ".config");
    write_file(user_.home() / ".config" / "user-dirs.dirs",
               "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(settle().documents_folder, user_.home() / "Dokumente" / "ZEVO" / "ReDiZi" / "");
}

// With an empty UserFolders, both folders stay at the program folder and the settings file is left
// as it was written.
TEST_F(SettingsLocation, WithoutPerUserFoldersTheProgramFolderHoldsEverything) {
    write_file(program() / "ReDiZi.ini", kOldSettings);
    const Profile configuration(program() / "ReDiZi.cfg");
    settings_ = Profile(program() / "ReDiZi.ini");
    const app::SettingsLocation location =
        app::settle_folders(program(), configuration, app::UserFolders{}, settings_);
    EXPECT_EQ(location.settings_folder, program());
    EXPECT_EQ(location.documents_folder, program());
    EXPECT_EQ(read_file(settings_.file()), kOldSettings);
}

}  // namespace
