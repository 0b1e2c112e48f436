/*
 * Tests parse_mount_table, read_mount_table and drives_from_mounts. Each mount line becomes a
 * MountEntry of source, mount point and type, with the kernel's three-digit octal escapes decoded.
 * drives_from_mounts turns each entry into a Drive and reads its flags from a sysfs tree given as
 * a root folder. FakeSysfs builds such a tree in a temporary folder, so the flags can be checked
 * without real disks.
 */
#include "utility/mount_table.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "utility/drives.h"

namespace {

using test_support::TempFolder;
using utility::Drive;
using utility::MountEntry;

TEST(ParseMountTable, ReadsSourceMountPointAndTypeWithTheKernelsEscapes) {
    // Only the first three fields are kept. The empty line and the one-field line give no entry,
    // and the last line still counts although it lacks the later fields and a final newline.
    const std::string table =
        "/dev/sda2 / ext4 rw,relatime 0 0\n"
        "proc /proc proc rw 0 0\n"
        "\n"
        "broken-line\n"
        "/dev/sdb1 /media/ann/MY\\040STICK vfat rw,nosuid 0 0\n"
        "/dev/sdc1 /mnt/back\\134slash\\011tab exfat rw 0 0\n"
        "/dev/sr0 /media/ann/CD iso9660 ro";  // no newline at the end
    // In the expected entries, \040 became a space, \134 a backslash and \011 a tab.
    const std::vector<MountEntry> expected = {
        {"/dev/sda2", "/", "ext4"},
        {"proc", "/proc", "proc"},
        {"/dev/sdb1", "/media/ann/MY STICK", "vfat"},
        {"/dev/sdc1", "/mnt/back\\slash\ttab", "exfat"},
        {"/dev/sr0", "/media/ann/CD", "iso9660"},
    };
    EXPECT_EQ(utility::parse_mount_table(table), expected);
}

TEST(ParseMountTable, LeavesABackslashThatIsNoEscapeAsItStands) {
    // In \09 the 9 is not an octal digit, and a backslash at the end of a field has no digits
    // after it, so both stay literal.
    EXPECT_EQ(utility::parse_mount_table("a /x\\09 t\nb /y\\ t"),
              (std::vector<MountEntry>{{"a", "/x\\09", "t"}, {"b", "/y\\", "t"}}));
}

// The table lives on /proc, so /proc is in it; "/" need not be (a chroot or
// a container whose root is no mount of its own).
TEST(ReadMountTable, ThisProcessSeesItsProcAndAMissingFileHasNothing) {
    const std::vector<MountEntry> mounts = utility::read_mount_table();
    EXPECT_TRUE(std::any_of(mounts.begin(), mounts.end(),
                            [](const MountEntry& m) { return m.mount_point == "/proc"; }));
    // A missing file gives an empty table rather than an error.
    EXPECT_TRUE(utility::read_mount_table("/nonexistent/mounts").empty());
}

// A sysfs tree in a temporary folder: whole disks under devices/, each block
// device linked from class/block/, a partition inside its disk's folder.
class FakeSysfs {
  public:
    // removable is written as "1\n" or "0\n"; device/type is written only when a SCSI type is
    // given, so a disk created without one has no type file.
    void disk(const std::string& name, bool removable, const std::string& scsi_type = {}) {
        const std::filesystem::path folder = root() / "devices" / "block" / name;
        std::filesystem::create_directories(folder / "device");
        test_support::write_file(folder / "removable", removable ? "1\n" : "0\n");
        if (!scsi_type.empty()) test_support::write_file(folder / "device" / "type", scsi_type);
        link(name, folder);
    }
    void partition(const std::string& disk, const std::string& name) {
        const std::filesystem::path folder = root() / "devices" / "block" / disk / name;
        std::filesystem::create_directories(folder);
        test_support::write_file(folder / "partition", "1\n");
        test_support::write_file(folder / "removable", "0\n");  // partitions have none: never read
        link(name, folder);
    }
    std::filesystem::path root() const { return folder_.path(); }

  private:
    // Makes class/block/<name> a folder link to the device folder, so lookups by name must go
    // through the link.
    void link(const std::string& name, const std::filesystem::path& target) {
        std::filesystem::create_directories(root() / "class" / "block");
        std::filesystem::create_directory_symlink(target, root() / "class" / "block" / name);
    }
    TempFolder folder_;
};

TEST(DrivesFromMounts, TakeTheirFlagsFromTheDiskAndTheFileSystem) {
    FakeSysfs sys;
    sys.disk("sda", false);
    sys.partition("sda", "sda2");
    sys.disk("sdb", true);
    sys.partition("sdb", "sdb1");
    sys.disk("sr0", true, "5\n");
    sys.disk("sdc", false, "0\n");
    const std::vector<MountEntry> mounts = {
        {"/dev/sda2", "/", "ext4"},
        {"/dev/sda2", "/home", "btrfs"},
        {"proc", "/proc", "proc"},
        {"tmpfs", "/tmp", "tmpfs"},
        {"/dev/sdb1", "/media/ann/STICK", "vfat"},
        {"/dev/sr0", "/media/ann/DVD", "udf"},
        {"/dev/sdc", "/mnt/image", "iso9660"},
        {"/dev/nvme9n9p9", "/mnt/unknown", "ext4"},  // not in sysfs: no flags
    };
    // Each Drive holds the mount point, the device and three flags. A partition takes the first
    // flag from its disk: sdb1 is true because sdb is removable, even though its own removable
    // file says 0. The second flag is set for sr0, whose SCSI type is 5, and for sdc, whose type
    // is 0 but whose file system is iso9660. The third flag is false only for proc. A source that
    // is not a path is shown as "source on mount point".
    const std::vector<Drive> expected = {
        {"/", "/dev/sda2", false, false, true},
        {"/home", "/dev/sda2", false, false, true},
        {"/proc", "proc on /proc", false, false, false},
        {"/tmp", "tmpfs on /tmp", false, false, true},
        {"/media/ann/STICK", "/dev/sdb1", true, false, true},
        {"/media/ann/DVD", "/dev/sr0", true, true, true},
        {"/mnt/image", "/dev/sdc", false, true, true},
        {"/mnt/unknown", "/dev/nvme9n9p9", false, false, true},
    };
    EXPECT_EQ(utility::drives_from_mounts(mounts, sys.root()), expected);
}

TEST(DrivesFromMounts, NameADeviceByTheNodeItsLinkLeadsTo) {
    FakeSysfs sys;
    sys.disk("sdb", true);
    sys.partition("sdb", "sdb1");
    TempFolder dev;
    test_support::write_file(dev / "sdb1", "");
    std::filesystem::create_directories(dev / "disk" / "by-label");
    std::filesystem::create_symlink("../../sdb1", dev / "disk" / "by-label" / "STICK");
    const std::vector<Drive> drives = utility::drives_from_mounts(
        {{(dev / "disk" / "by-label" / "STICK").string(), "/media/STICK", "vfat"}}, sys.root());
    ASSERT_EQ(drives.size(), 1u);
    // The source is a by-label link; the drive names the canonical node it leads to, and the sysfs
    // lookup by that node's name, sdb1, finds that it is removable.
    EXPECT_EQ(drives[0].device, std::filesystem::canonical(dev / "sdb1").string());
    EXPECT_TRUE(drives[0].removable);
}

}  // namespace
