/*
 * Tests start_detached, which runs a program that this process never has to reap and reports a
 * failed start as an errc. Each test writes kRecorder as the program and then polls with
 * wait_for_file for the record it leaves, because a detached program's end cannot be waited for.
 * has_unreaped_children checks afterwards that no child of this process remains.
 */
#include "utility/detached_start.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

using test_support::TempFolder;
using test_support::wait_for_file;
using test_support::write_file;
using test_support::write_script;
using utility::start_detached;

// Records its arguments, user id and HOME next to itself; the rename makes
// the record appear whole.
constexpr const char* kRecorder =
    "dir=$(dirname \"$0\")\n"
    "echo \"$* uid=$(id -u) home=$HOME\" > \"$dir/record.tmp\"\n"
    "mv \"$dir/record.tmp\" \"$dir/record\"\n";

// waitpid for any child with WNOHANG fails with ECHILD only when this process has no children at
// all; any other result means a child is still running or unreaped.
bool has_unreaped_children() {
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) != -1 || errno != ECHILD;
}

TEST(StartDetached, RunsTheProgramWithItsArgumentsAndLeavesNoChild) {
    TempFolder folder;
    write_script(folder / "redizi", kRecorder);
    // "a b" must arrive as one argument; the recorder joins its arguments with spaces, so the
    // record starts "a b c".
    ASSERT_FALSE(start_detached({folder / "redizi", {"a b", "c"}, std::nullopt}));
    const std::optional<std::string> record = wait_for_file(folder / "record");
    ASSERT_TRUE(record);
    // Only the start is compared, because HOME differs from machine to machine.
    EXPECT_TRUE(record->starts_with("a b c uid=" + std::to_string(::getuid()))) << *record;
    EXPECT_FALSE(has_unreaped_children());
}

TEST(StartDetached, DoesNotWaitForTheProgram) {
    TempFolder folder;
    // A named pipe: the program's open for reading blocks until a writer opens the pipe.
    ASSERT_EQ(::mkfifo((folder / "go").c_str(), 0600), 0);
    // The program blocks until the test opens the pipe, which it does only
    // after start_detached has returned.
    write_script(folder / "redizi",
                 "read line < \"$(dirname \"$0\")/go\"\n" + std::string(kRecorder));
    ASSERT_FALSE(start_detached({folder / "redizi", {"released"}, std::nullopt}));
    // Opening the pipe for writing releases the program; had start_detached waited for the program
    // to end, the test would never get here.
    std::ofstream(folder / "go") << "go\n";
    const std::optional<std::string> record = wait_for_file(folder / "record");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->starts_with("released"));
}

TEST(StartDetached, ReportsWhyAProgramCouldNotStart) {
    TempFolder folder;
    EXPECT_EQ(start_detached({folder / "missing", {}, std::nullopt}),
              std::errc::no_such_file_or_directory);
    write_file(folder / "plain", "text");
    ::chmod((folder / "plain").c_str(), 0644);
    // Even root needs an execute bit.
    EXPECT_EQ(start_detached({folder / "plain", {}, std::nullopt}), std::errc::permission_denied);
    // Failed starts leave no child behind either.
    EXPECT_FALSE(has_unreaped_children());
}

TEST(StartDetached, SwitchesToTheGivenAccount) {
    const passwd* entry = ::getpwnam("nobody");
    // Switching to another account needs root.
    if (::geteuid() != 0 || entry == nullptr) GTEST_SKIP() << "needs root and an account 'nobody'";
    utility::UserAccount nobody{
        entry->pw_uid, entry->pw_gid, {entry->pw_gid}, "nobody", "/nonexistent-home"};
    TempFolder folder;
    ::chmod(folder.path().c_str(), 0777);
    write_script(folder / "redizi", kRecorder);
    ASSERT_FALSE(start_detached({folder / "redizi", {"as"}, nobody}));
    const std::optional<std::string> record = wait_for_file(folder / "record");
    ASSERT_TRUE(record);
    // HOME must be the home given in UserAccount, not the caller's home or the one in the passwd
    // entry.
    EXPECT_EQ(*record, "as uid=" + std::to_string(nobody.uid) + " home=/nonexistent-home\n");
}

}  // namespace
