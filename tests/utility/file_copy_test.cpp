/*
 * Tests copy_file_replacing. The destination must get the source's bytes and permission bits, and
 * no temporary file may remain beside it. A copy onto the same file reached by another path must
 * leave the file whole. Each failure must return the system's errno value and leave the
 * destination as it was.
 */
#include "utility/file_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/temp_folder.h"

namespace {

using test_support::read_file;
using test_support::TempFolder;
using test_support::write_file;
using utility::copy_file_replacing;

mode_t mode_of(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    // Keeps only the permission and special bits, so the mode compares directly with 0751.
    return info.st_mode & 07777;
}

TEST(CopyFileReplacing, CopiesTheBytesAndThePermissions) {
    TempFolder folder;
    std::string bytes(200000, '\0');
    // i * 7 truncated to a char runs through all 256 byte values, because 7 is odd, so a dropped
    // or reordered stretch of the 200000 bytes would show.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    write_file(folder / "redizi", bytes);
    ::chmod((folder / "redizi").c_str(), 0751);
    std::filesystem::create_directory(folder / "stick");
    // The destination already exists with other contents and mode 0600, so both its bytes and its
    // mode must be replaced.
    write_file(folder / "stick" / "redizi", "older copy");
    ::chmod((folder / "stick" / "redizi").c_str(), 0600);

    EXPECT_FALSE(copy_file_replacing(folder / "redizi", folder / "stick" / "redizi"));
    EXPECT_EQ(read_file(folder / "stick" / "redizi"), bytes);
    EXPECT_EQ(mode_of(folder / "stick" / "redizi"), 0751u);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "stick"),
                            std::filesystem::directory_iterator()),
              1);
}

// Copying a file onto itself under another name must not empty it.
TEST(CopyFileReplacing, LeavesAFileReachedUnderAnotherNameWhole) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "program");
    write_file(folder / "program" / "English.lng", "texts");
    // A folder link and a "." component give two paths to the same file that differ as strings.
    std::filesystem::create_directory_symlink(folder / "program", folder / "link");
    for (const std::filesystem::path& other :
         {folder / "link" / "English.lng", folder / "program" / "." / "English.lng"}) {
        // The copy must succeed, and the file must still read "texts" rather than having been
        // truncated before it was read.
        EXPECT_FALSE(copy_file_replacing(folder / "program" / "English.lng", other));
        EXPECT_EQ(read_file(folder / "program" / "English.lng"), "texts");
    }
}

TEST(CopyFileReplacing, AFailureLeavesTheDestinationAsItWasAndGivesTheSystemsError) {
    TempFolder folder;
    write_file(folder / "file", "new");
    write_file(folder / "kept", "old");
    std::filesystem::create_directory(folder / "folder");
    struct Case {
        std::filesystem::path source;
        std::filesystem::path destination;
        int error;
    };
    // Each case gives the errno that value() must return: a missing source, a missing destination
    // folder, a folder as the source, and a folder as the destination.
    const Case cases[] = {
        {folder / "missing", folder / "kept", ENOENT},
        {folder / "file", folder / "no-such-folder" / "file", ENOENT},
        {folder / "folder", folder / "kept", EISDIR},
        {folder / "file", folder / "folder", EISDIR},  // a folder stands where the file goes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(copy_file_replacing(c.source, c.destination).value(), c.error)
            << c.source << " -> " << c.destination;
    }
    // After all four failures, kept still reads "old" and the folder is still empty, so no partial
    // or temporary file was left behind.
    EXPECT_EQ(read_file(folder / "kept"), "old");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "folder"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "folder"));
}

TEST(CopyFileReplacing, AnUnreadableSourceIsRefused) {
    // Root is not stopped by a missing read bit, so EACCES cannot be produced.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempFolder folder;
    write_file(folder / "secret", "bytes");
    ::chmod((folder / "secret").c_str(), 0);
    EXPECT_EQ(copy_file_replacing(folder / "secret", folder / "copy").value(), EACCES);
    // No destination file is created when the source cannot be opened.
    EXPECT_FALSE(std::filesystem::exists(folder / "copy"));
}

}  // namespace
