/*
 * Tests InstanceLock, is_instance_running and instance_lock_file. A lock file named by
 * instance_lock_file is held for as long as an InstanceLock object lives, and several objects can
 * hold the same lock at once. is_instance_running reports whether the lock for a name is held. A
 * lock that cannot be taken only leaves held() false.
 */
#include "utility/instance_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

using test_support::TempFolder;
using utility::InstanceLock;

constexpr std::string_view kName = "REDIZI (ReDiZi-Quorbel) 1.10.9";

TEST(InstanceLock, IsHeldWhileTheObjectLivesAndSharedBySeveralInstances) {
    TempFolder folder;
    // Before any object exists, the name does not count as running.
    EXPECT_FALSE(utility::is_instance_running(folder.path(), kName));
    {
        const InstanceLock first(folder.path(), kName);
        const InstanceLock second(folder.path(), kName);
        EXPECT_TRUE(first.held());
        EXPECT_TRUE(second.held());
        EXPECT_TRUE(utility::is_instance_running(folder.path(), kName));
        // The check is per name: another name in the same folder is not running.
        EXPECT_FALSE(utility::is_instance_running(folder.path(), "another program"));
    }
    // Once both objects are destroyed, the lock counts as released.
    EXPECT_FALSE(utility::is_instance_running(folder.path(), kName));
}

TEST(InstanceLock, FileIsNamedAfterTheLockWithoutFolderSeparators) {
    EXPECT_EQ(utility::instance_lock_file("/run/user/1", "a/b"), "/run/user/1/a_b.lock");
    EXPECT_EQ(utility::instance_lock_file("/run/user/1", kName),
              "/run/user/1/REDIZI (ReDiZi-Quorbel) 1.10.9.lock");
    // In /tmp the name gets "-" and the user id before ".lock"; in the other folder it does not.
    EXPECT_EQ(utility::instance_lock_file("/tmp", "x"),
              "/tmp/x-" + std::to_string(::getuid()) + ".lock");
}

TEST(InstanceLock, ALockThatCannotBeTakenNeverStopsTheStart) {
    TempFolder folder;
    // A missing folder is not created; the lock is simply not held.
    const InstanceLock lock(folder / "missing", kName);
    EXPECT_FALSE(lock.held());
    // A link placed where the lock file goes is not followed.
    std::filesystem::create_symlink(folder / "target",
                                    utility::instance_lock_file(folder.path(), kName));
    const InstanceLock linked(folder.path(), kName);
    EXPECT_FALSE(linked.held());
    // The link was not followed, so its target was never created.
    EXPECT_FALSE(std::filesystem::exists(folder / "target"));
}

}  // namespace
