/*
 * Tests read_whole_file and replace_file_atomically on real files in a TempFolder. read_whole_file
 * must return every byte or an errc naming why it could not. replace_file_atomically must create
 * or replace a file so that the old bytes survive any failure, and it must leave no second entry
 * behind. A mid-write failure is produced with FileSizeLimit, which caps file writes much as a
 * full disk would.
 */
#include "utility/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::FileSizeLimit;
using test_support::read_file;
using test_support::TempFolder;
using test_support::write_file;
using utility::read_whole_file;
using utility::replace_file_atomically;

// Counts every entry of the folder, so a temporary file left beside the target pushes the count
// above one.
int entries_in(const std::filesystem::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

mode_t mode_of(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    // Keeps only the permission, setuid, setgid and sticky bits and drops the file-type bits, so
    // the result compares directly with a mode such as 0640.
    return info.st_mode & 07777;
}

TEST(ReadWholeFile, ReadsEveryByteAndNamesEachFailure) {
    TempFolder folder;
    // Six bytes holding a NUL, CR LF and 0xFF, so reading must neither stop at a NUL nor translate
    // line ends.
    const std::string bytes("a\0b\r\n\xFF", 6);
    write_file(folder / "f", bytes);
    std::string text = "stale";
    // A limit equal to the file size, 6, still succeeds (a false error_code means success), and
    // the stale text is replaced rather than appended to.
    EXPECT_FALSE(read_whole_file(folder / "f", text, 6));
    EXPECT_EQ(text, bytes);

    // A limit one byte below the size fails, and text is left empty rather than holding a partial
    // read.
    EXPECT_EQ(read_whole_file(folder / "f", text, 5), std::errc::file_too_large);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(read_whole_file(folder / "none", text, 100), std::errc::no_such_file_or_directory);
    EXPECT_EQ(read_whole_file(folder.path(), text, 100), std::errc::is_a_directory);
}

TEST(ReplaceFileAtomically, CreatesOrReplacesAndLeavesNoTemporaryFile) {
    TempFolder folder;
    ASSERT_FALSE(replace_file_atomically(folder / "f", "new file\n"));
    EXPECT_EQ(read_file(folder / "f"), "new file\n");
    ASSERT_FALSE(replace_file_atomically(folder / "f", std::string("second\0", 7)));
    EXPECT_EQ(read_file(folder / "f"), std::string("second\0", 7));
    EXPECT_EQ(entries_in(folder.path()), 1);
}

TEST(ReplaceFileAtomically, KeepsPermissionsAndSymbolicLinks) {
    TempFolder folder;
    write_file(folder / "target", "old");
    ::chmod((folder / "target").c_str(), 0640);
    std::filesystem::create_symlink("target", folder / "link");

    // Writing through the link must replace the target's contents, keep the link a link and keep
    // the target's 0640 mode.
    ASSERT_FALSE(replace_file_atomically(folder / "link", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
    EXPECT_EQ(read_file(folder / "target"), "new");
    EXPECT_EQ(mode_of(folder / "target"), 0640u);
}

TEST(ReplaceFileAtomically, FailsWithoutEffectWhereItCannotWrite) {
    TempFolder folder;
    // A missing parent folder is an error, and the folder is not created.
    EXPECT_TRUE(replace_file_atomically(folder / "missing" / "f", "x"));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    std::filesystem::create_directory(folder / "dir");
    EXPECT_TRUE(replace_file_atomically(folder / "dir", "x"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "dir"));
}

TEST(ReplaceFileAtomically, FailureMidWriteLeavesTheOldFileWhole) {
    TempFolder folder;
    const std::string old_text = "[S]\nK=old\n";
    write_file(folder / "f", old_text);
    {
        // Caps this process's file size at 4096 bytes until the block ends, so writing 100000
        // bytes fails part way with EFBIG instead of the process being stopped by SIGXFSZ.
        FileSizeLimit limit(4096);
        EXPECT_EQ(replace_file_atomically(folder / "f", std::string(100000, 'x')),
                  std::errc::file_too_large);
    }
    // The old contents are intact and the partly written temporary file is gone.
    EXPECT_EQ(read_file(folder / "f"), old_text);
    EXPECT_EQ(entries_in(folder.path()), 1);
}

}  // namespace
