/*
 * Tests ChildProgram. start must hand each argument to the program unchanged without passing it
 * through a shell, and must report a program that cannot start as an errc. running and poll report
 * the child's state without blocking, and poll yields the exit status once and nothing after that.
 * The scripts written by write_script record what they receive in files next to themselves.
 */
#include "utility/child_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/temp_folder.h"

namespace {

using test_support::read_file;
using test_support::TempFolder;
using test_support::write_script;
using utility::ChildProgram;

// Waits up to five seconds for the child's end.
std::optional<int> wait_for_end(ChildProgram& child) {
    // 500 polls 10 ms apart give the five seconds.
    for (int tries = 0; tries < 500; ++tries) {
        if (std::optional<int> status = child.poll()) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

TEST(ChildProgram, HandsEachArgumentOverWholeAndReportsTheExitStatus) {
    TempFolder folder;
    // One line per argument, after their count.
    write_script(folder / "record",
                 "printf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args\"\nexit 3\n");
    ChildProgram child;
    // Quotes, a dollar sign and a command substitution would be split or run by a shell; the
    // checks for y below show that they were not.
    const std::string odd = (folder / "it's \"x\" $(touch y).sdk").string();
    // The record script writes the argument count first, so a count of 3 proves that the empty
    // argument arrived as an argument of its own.
    ASSERT_FALSE(child.start(folder / "record", {odd, "a  b", ""}));
    EXPECT_TRUE(child.running());
    EXPECT_EQ(wait_for_end(child), 3);
    EXPECT_FALSE(child.running());
    EXPECT_EQ(read_file(folder / "args"), "3\n" + odd + "\na  b\n\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "y"));
    EXPECT_FALSE(std::filesystem::exists("y"));
}

TEST(ChildProgram, PollingDoesNotWaitForTheProgram) {
    TempFolder folder;
    write_script(folder / "slow", "while [ ! -e \"$(dirname \"$0\")/go\" ]; do sleep 0.02; done\n");
    ChildProgram child;
    ASSERT_FALSE(child.start(folder / "slow", {}));
    // The script loops until go exists, so poll must return nothing at once rather than wait for
    // the program.
    EXPECT_FALSE(child.poll());
    EXPECT_TRUE(child.running());
    // A second program waits for the first one's end.
    EXPECT_EQ(child.start(folder / "slow", {}), std::errc::device_or_resource_busy);
    test_support::write_file(folder / "go", "");
    EXPECT_EQ(wait_for_end(child), 0);
    EXPECT_FALSE(child.poll());  // ended and reaped: nothing more to report
}

TEST(ChildProgram, ReportsAProgramThatCannotStart) {
    TempFolder folder;
    test_support::write_file(folder / "plain", "not a program");
    ChildProgram child;
    EXPECT_EQ(child.start(folder / "missing", {}), std::errc::no_such_file_or_directory);
    // A file without an execute bit gives EACCES, not ENOENT.
    EXPECT_EQ(child.start(folder / "plain", {}), std::errc::permission_denied);
    EXPECT_FALSE(child.running());
    EXPECT_FALSE(child.poll());
}

TEST(ChildProgram, AProgramEndedBySignalReportsIt) {
    TempFolder folder;
    write_script(folder / "killed", "kill -TERM $$\n");
    ChildProgram child;
    ASSERT_FALSE(child.start(folder / "killed", {}));
    // A death by signal is reported as 128 plus the signal number, as shells report it; for
    // SIGTERM that is 128 + 15 = 143.
    EXPECT_EQ(wait_for_end(child), 128 + SIGTERM);
}

}  // namespace
