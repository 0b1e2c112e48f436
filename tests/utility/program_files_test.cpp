/*
 * Tests for locating program files: the running test's own file and folder, and whether a path is
 * a program the system can start. Also covered are trailing-separator trimming, the choice of the
 * folder that holds companion files, and case-insensitive lookup of an executable in a folder.
 * Files are made in a TempFolder, with chmod setting their permissions, so each verdict depends on
 * mode as well as bytes.
 */
#include "utility/program_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace {

using test_support::TempFolder;
using test_support::write_file;
using test_support::write_script;
using utility::find_executable;

// The test binary's own file name is checked, so this passes only when run as the built
// utility_program_files_test.
TEST(OwnProgramFolder, IsTheFolderOfThisTestWithATrailingSeparator) {
    const std::optional<std::filesystem::path> folder = utility::own_program_folder();
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->is_absolute());
    EXPECT_TRUE(folder->string().ends_with("/"));
    EXPECT_TRUE(std::filesystem::exists(*folder / "utility_program_files_test"));
}

TEST(OwnProgramFile, IsThisTestItself) {
    const std::optional<std::filesystem::path> file = utility::own_program_file();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->filename(), "utility_program_files_test");
    // own_program_folder is the parent of own_program_file with a trailing separator; appending an
    // empty component to the parent gives that separator.
    EXPECT_EQ(file->parent_path() / "", utility::own_program_folder());
}

// What the system can start, by permission and by its first bytes: data files
// on a FAT drive carry execute permissions too and are no programs.
TEST(IsProgramFile, NeedsAnExecutePermissionAndAProgramsStart) {
    // name is the file created, mode its permission bits after chmod, and program the expected
    // verdict.
    struct Case {
        const char* name;
        std::string_view bytes;
        mode_t mode;
        bool program;
    };
    // The literal is split after \x7f because a hex escape would otherwise take the following E as
    // one more digit; the length 7 is given explicitly.
    const std::string elf(
        "\x7f"
        "ELF\x02\x01\x01",
        7);
    // One execute bit of any class is enough (0010, group only); the bytes must start like a
    // program; a single '#' is too short; a program's bytes without execute bits do not count.
    const Case cases[] = {
        {"hoister", elf, 0755, true},
        {"run.sh", "#!/bin/sh\necho\n", 0700, true},
        {"only_group", "#!/bin/sh\n", 0010, true},
        {"English.lng", "[Language]\n", 0755, false},
        {"copied_elf", elf, 0644, false},
        {"short", "#", 0755, false},
        {"empty", "", 0755, false},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const std::filesystem::path file = folder / c.name;
        write_file(file, c.bytes);
        ::chmod(file.c_str(), c.mode);
        EXPECT_EQ(utility::is_program_file(file), c.program) << c.name;
    }
    // A folder, though it carries execute bits, and a missing path are never program files.
    std::filesystem::create_directory(folder / "folder");
    EXPECT_FALSE(utility::is_program_file(folder / "folder"));
    EXPECT_FALSE(utility::is_program_file(folder / "missing"));
}

TEST(FolderWithoutSeparator, DropsTrailingSeparatorsButKeepsTheRoot) {
    EXPECT_EQ(utility::folder_without_separator("/opt/redizi/"), "/opt/redizi");
    EXPECT_EQ(utility::folder_without_separator("/opt/redizi//"), "/opt/redizi");
    EXPECT_EQ(utility::folder_without_separator("/opt/redizi"), "/opt/redizi");
    EXPECT_EQ(utility::folder_without_separator("/"), "/");
}

// A build tree or portable copy keeps its files beside the program; an
// installed program finds them through the relative path from bin/.
class CompanionFolder : public testing::Test {
  protected:
    // Each test gets usr/bin and a folder under usr/share in its own temporary folder; bin() and
    // share() end in a separator, as companion_folder returns them.
    CompanionFolder() {
        std::filesystem::create_directories(folder_ / "usr" / "bin");
        std::filesystem::create_directories(folder_ / "usr" / "share" / "redizi");
    }
    std::filesystem::path bin() const { return folder_ / "usr" / "bin" / ""; }
    std::filesystem::path share() const { return folder_ / "usr" / "share" / "redizi" / ""; }
    std::filesystem::path find(const std::filesystem::path& relative) const {
        // The three marker names are those whose presence in the program folder keeps that folder
        // as the companion folder.
        return utility::companion_folder(bin(), relative, {"ReDiZi.cfg", "TEMPLATE", "Help"});
    }

    TempFolder folder_;
};

TEST_F(CompanionFolder, InstalledProgramFindsTheSharedFolder) {
    EXPECT_EQ(find("../share/redizi"), share());
    EXPECT_EQ(find("../share/redizi/"), share());
}

TEST_F(CompanionFolder, AMarkerInAnyCaseKeepsTheProgramsOwnFolder) {
    // Each marker, spelled in another case than the list, goes into a fresh copy whose relative
    // shared folder also exists; the marker still wins and the program's own folder comes back.
    for (const char* marker : {"redizi.cfg", "Template", "help"}) {
        TempFolder copy;
        std::filesystem::create_directories(copy / "bin");
        std::filesystem::create_directories(copy / "share" / "redizi");
        write_file(copy / "bin" / marker, "");
        const std::filesystem::path own = copy / "bin" / "";
        EXPECT_EQ(
            utility::companion_folder(own, "../share/redizi", {"ReDiZi.cfg", "TEMPLATE", "Help"}),
            own)
            << marker;
    }
}

TEST_F(CompanionFolder, WithoutTheSharedFolderTheOwnFolderServes) {
    // A missing target, a target that is a file rather than a folder, and an empty relative path
    // all fall back to the program's own folder.
    EXPECT_EQ(find("../share/missing"), bin());
    write_file(folder_ / "usr" / "share" / "file", "");
    EXPECT_EQ(find("../share/file"), bin());
    EXPECT_EQ(find(""), bin());
}

// Matching ignores case, but once a file of exactly the asked name exists it is preferred over one
// differing only in case.
TEST(FindExecutable, MatchesNamesWithoutRegardToCase) {
    TempFolder folder;
    write_script(folder / "ReDiZi", "");
    EXPECT_EQ(find_executable(folder.path(), "redizi"), folder / "ReDiZi");
    EXPECT_EQ(find_executable(folder.path(), "REDIZI"), folder / "ReDiZi");
    write_script(folder / "redizi", "");
    EXPECT_EQ(find_executable(folder.path(), "redizi"), folder / "redizi");
    EXPECT_EQ(find_executable(folder.path(), "REDIZI"), folder / "ReDiZi");
}

// Only an executable file, or a symbolic link to one, counts. A file without execute bits, a
// folder, a missing folder and an empty folder path all give nullopt.
TEST(FindExecutable, AcceptsOnlyExecutableFiles) {
    TempFolder folder;
    EXPECT_EQ(find_executable(folder.path(), "redizi"), std::nullopt);
    write_file(folder / "redizi", "not a program");
    ::chmod((folder / "redizi").c_str(), 0644);
    EXPECT_EQ(find_executable(folder.path(), "redizi"), std::nullopt);
    std::filesystem::create_directory(folder / "Redizi");
    EXPECT_EQ(find_executable(folder.path(), "redizi"), std::nullopt);
    EXPECT_EQ(find_executable(folder / "missing", "redizi"), std::nullopt);
    EXPECT_EQ(find_executable("", "redizi"), std::nullopt);

    write_script(folder / "real", "");
    // The relative link resolves inside the folder, and the result keeps the link's own name, not
    // its target's.
    std::filesystem::create_symlink("real", folder / "REDIZI");
    EXPECT_EQ(find_executable(folder.path(), "redizi"), folder / "REDIZI");
}

}  // namespace
