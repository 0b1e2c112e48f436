/*
 * Tests Profile, which reads and edits an INI-style file in place. Section and key names match
 * without regard to case, and the first of duplicate keys is the one read. A write changes or
 * inserts only the one line it needs, keeping comments, spacing, CR LF endings and bytes above 127
 * as they were. Results come back as error_code, and a file too big to read or a folder in the
 * file's place is never overwritten.
 */
#include "utility/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace {

using test_support::read_file;
using test_support::TempFolder;
using test_support::write_file;
using utility::Profile;

// As a person or an old program writes it: comments, odd spacing, mixed case,
// CR LF endings, a blank section, a duplicate, bytes above 127, no final break.
const std::string kHandWritten =
    "; settings written by hand\r\n"
    "\r\n"
    "[Options]\r\n"
    "  FontFace = MS Sans Serif   \r\n"
    "FONTSIZE=8\r\n"
    "Caption=\xC6gte s\xF8ndag\r\n"
    "\r\n"
    "[]\r\n"
    "orphan=1\r\n"
    "[settings]\r\n"
    "CurFile=/home/a/b.sdk\r\n"
    "curfile=/ignored\r\n"
    "; trailing comment";

// A replacement file gets a new inode, so an unchanged number shows that the file was left alone.
ino_t inode_of(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_ino;
}

TEST(Profile, WriteChangesOnlyItsOwnLineOfAHandWrittenFile) {
    TempFolder folder;
    write_file(folder / "a.ini", kHandWritten);
    Profile profile(folder / "a.ini");

    // Section and key match regardless of case; the line keeps its spelling FONTSIZE, and only the
    // value changes, so the 10 characters "FONTSIZE=8" become "FONTSIZE=12".
    ASSERT_FALSE(profile.write("OPTIONS", "fontsize", "12"));
    std::string expected = kHandWritten;
    expected.replace(expected.find("FONTSIZE=8"), 10, "FONTSIZE=12");
    EXPECT_EQ(read_file(folder / "a.ini"), expected);

    ASSERT_FALSE(profile.write("Settings", "CurExportDir", "/tmp"));
    // A new key goes after the section's last key line, before the trailing comment, and uses the
    // file's CR LF ending; 18 is the length of "curfile=/ignored\r\n".
    expected.insert(expected.find("curfile=/ignored\r\n") + 18, "CurExportDir=/tmp\r\n");
    EXPECT_EQ(read_file(folder / "a.ini"), expected);
}

TEST(Profile, ReadsWithTheCallersDefaultForWhatIsMissing) {
    TempFolder folder;
    write_file(folder / "a.ini", kHandWritten);
    const Profile profile(folder / "a.ini");
    // Spaces around the key and the value are trimmed, and the section name matches in any case.
    EXPECT_EQ(profile.read_text("options", "FontFace"), "MS Sans Serif");
    EXPECT_EQ(profile.read_text("Settings", "CurFile"), "/home/a/b.sdk");
    EXPECT_EQ(profile.read_text("Options", "Missing", "fallback"), "fallback");
    EXPECT_EQ(profile.find("Missing", "FontFace"), std::nullopt);
    // A missing file reads as empty, so every lookup gets the default.
    EXPECT_EQ(Profile(folder / "none.ini").read_text("Options", "FontFace", "d"), "d");
}

TEST(Profile, CreatesTheFileButNeverItsFolder) {
    TempFolder folder;
    Profile fresh(folder / "new.ini");
    ASSERT_FALSE(fresh.write("Options", "FontSize", "8"));
    // A file created from nothing gets LF endings.
    EXPECT_EQ(read_file(folder / "new.ini"), "[Options]\nFontSize=8\n");

    Profile nowhere(folder / "missing" / "new.ini");
    EXPECT_TRUE(nowhere.write("Options", "FontSize", "8"));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(Profile, NeverOverwritesWhatItCouldNotRead) {
    TempFolder folder;
    // One byte over kMaxBytes cannot be read, so the write is refused with EFBIG and the file
    // keeps its size.
    write_file(folder / "big.ini", std::string(Profile::kMaxBytes + 1, 'x'));
    Profile big(folder / "big.ini");
    EXPECT_EQ(big.write("S", "K", "v"), std::errc::file_too_large);
    EXPECT_EQ(std::filesystem::file_size(folder / "big.ini"), Profile::kMaxBytes + 1);

    std::filesystem::create_directory(folder / "dir.ini");
    EXPECT_TRUE(Profile(folder / "dir.ini").write("S", "K", "v"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "dir.ini"));
}

TEST(Profile, RefusesValuesThatWouldAddLines) {
    TempFolder folder;
    write_file(folder / "a.ini", kHandWritten);
    Profile profile(folder / "a.ini");
    // A value holding line breaks would add lines and a section, so it is refused with EINVAL and
    // the file is unchanged.
    EXPECT_EQ(profile.write("Options", "FontFace", "x\r\n[Evil]\r\nk=v"),
              std::errc::invalid_argument);
    EXPECT_EQ(read_file(folder / "a.ini"), kHandWritten);
}

TEST(Profile, LeavesTheFileAloneWhenNothingChanges) {
    TempFolder folder;
    write_file(folder / "a.ini", kHandWritten);
    const ino_t before = inode_of(folder / "a.ini");
    Profile profile(folder / "a.ini");
    // Writing the value already there and removing a key that is absent both succeed without
    // rewriting the file: the inode and the bytes are the same.
    ASSERT_FALSE(profile.write("Options", "FontFace", "MS Sans Serif"));
    ASSERT_FALSE(profile.remove("Options", "Missing"));
    EXPECT_EQ(inode_of(folder / "a.ini"), before);
    EXPECT_EQ(read_file(folder / "a.ini"), kHandWritten);

    ASSERT_FALSE(Profile(folder / "none.ini").remove("Options", "FontFace"));
    // Removing from a missing file succeeds without creating it.
    EXPECT_FALSE(std::filesystem::exists(folder / "none.ini"));
}

TEST(Profile, RemoveMakesTheKeyReadAsMissing) {
    TempFolder folder;
    write_file(folder / "a.ini", kHandWritten);
    Profile profile(folder / "a.ini");
    ASSERT_FALSE(profile.remove("SETTINGS", "curFILE"));
    EXPECT_EQ(profile.find("Settings", "CurFile"), std::nullopt);
    std::string expected = kHandWritten;
    // 41 is "CurFile=/home/a/b.sdk\r\n" (23) plus "curfile=/ignored\r\n" (18), so every line for
    // the key is removed, whatever its case.
    expected.erase(expected.find("CurFile="), 41);
    EXPECT_EQ(read_file(folder / "a.ini"), expected);
}

}  // namespace
