/*
 * Checks the rules that pick and validate a portable target: is_valid_target, default_target and
 * install_folder, given a Drive list whose mount points are temporary folders. Links between the
 * stick and home let the tests show that a path is judged by where it leads, while install_folder
 * keeps the path as it was chosen. Everything outside the temporary mount points counts as lying
 * on "/".
 */
#include "dialogs/portable_target.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

using dialogs::default_target;
using dialogs::install_folder;
using dialogs::is_valid_target;
using utility::Drive;

// Temporary folders stand for the mount points of drives; everything else
// lies on the system's drive, mounted at "/".
class PortableTarget : public testing::Test {
  protected:
    // Every mount point gets a "folder" below it, and the two links cross between the stick and
    // home in both directions.
    PortableTarget() {
        for (const char* name : {"stick", "stick2", "dvd", "data", "home", "subvolume", "proc"})
            std::filesystem::create_directories(at(name) / "folder");
        std::filesystem::create_directory_symlink(at("home"), at("stick") / "to-home");
        std::filesystem::create_directory_symlink(at("stick"), at("home") / "to-stick");
    }
    std::filesystem::path at(const std::string& name) const {
        return std::filesystem::canonical(temp_.path()) / name;
    }
    Drive drive(const std::string& name, const std::string& device, bool removable = false,
                bool optical = false, bool holds_files = true) const {
        return {at(name), device, removable, optical, holds_files};
    }
    // "subvolume" reuses the system's device, and "proc" holds no files, so neither may take a
    // copy although each has a mount point of its own.
    std::vector<Drive> drives() const {
        return {{"/", "/dev/sda2", false, false, true},
                drive("stick", "/dev/sdb1", true),
                drive("stick2", "/dev/sdc1", true),
                drive("dvd", "/dev/sr0", true, true),
                drive("data", "/dev/sda3"),
                drive("subvolume", "/dev/sda2"),  // the system's device mounted again
                drive("proc", "proc on /x/proc", false, false, false)};
    }

    test_support::TempFolder temp_;
};

// Validity needs an absolute path on a drive that is not the system's device, not optical and
// holds files. The folder itself need not exist yet, as "not-made-yet/deeper" shows.
TEST_F(PortableTarget, AFolderIsValidOnADriveOfItsOwnThatHoldsFiles) {
    struct Case {
        std::filesystem::path folder;
        bool valid;
    };
    const Case cases[] = {
        {at("stick"), true},
        {at("stick") / "folder", true},
        {at("stick") / "not-made-yet" / "deeper", true},
        {at("stick2") / "", true},
        {at("data") / "folder", true},
        {at("home") / "folder", false},       // on the system's drive
        {at("subvolume") / "folder", false},  // the system's device under another mount
        {at("dvd") / "folder", false},        // optical
        {at("proc"), false},                  // holds no files
        {at("stick") / "to-home", false},     // a link judged by where it leads
        {at("home") / "to-stick", true},
        {"relative/folder", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_valid_target(c.folder, drives()), c.valid) << c.folder;
}

// The device of "/usr" also counts as the system's, so "data" on /dev/sda1 is rejected. A
// removable "/" still counts as the system's drive, so home below it is invalid while the separate
// stick is valid.
TEST_F(PortableTarget, TheDriveOfUsrIsTheSystemsToo) {
    const std::vector<Drive> drives = {{"/", "/dev/sdb1", true, false, true},
                                       {"/usr", "/dev/sda1", false, false, true},
                                       drive("data", "/dev/sda1"),
                                       drive("stick", "/dev/sdc1", true)};
    EXPECT_FALSE(is_valid_target(at("data"), drives));
    EXPECT_TRUE(is_valid_target(at("stick"), drives));
    EXPECT_FALSE(is_valid_target(at("home"), drives));  // on "/"
}

// The last removable, non-optical drive that is not the system's is chosen, so two sticks give
// stick2. A DVD, a fixed drive, a removable root or an empty list all fall back to home.
TEST_F(PortableTarget, TheDefaultIsTheLastValidRemovableDriveElseHome) {
    const Drive system = {"/", "/dev/sda2", false, false, true};
    const Drive stick = drive("stick", "/dev/sdb1", true);
    const Drive stick2 = drive("stick2", "/dev/sdc1", true);
    const Drive dvd = drive("dvd", "/dev/sr0", true, true);
    const Drive fixed = drive("data", "/dev/sda3");
    const std::filesystem::path home = at("home");
    struct Case {
        const char* what;
        std::vector<Drive> drives;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"two sticks", {system, stick, stick2, fixed}, at("stick2")},
        {"a stick before a DVD", {system, stick, dvd}, at("stick")},
        {"a DVD alone", {system, dvd, fixed}, home},
        {"a fixed drive alone", {system, fixed}, home},
        {"booted from a stick", {{"/", "/dev/sdb1", true, false, true}}, home},
        {"no drives known", {}, home},
    };
    for (const Case& c : cases) EXPECT_EQ(default_target(c.drives, home), c.expected) << c.what;
}

// A drive's root, written plainly, with a separator, through ".." or through a link, gets
// ZEVO/ReDiZi/ appended, with a link's spelling kept. Any other folder only gains a trailing
// separator.
TEST_F(PortableTarget, ADrivesRootGetsTheProgramsFolderBelowIt) {
    struct Case {
        std::filesystem::path chosen;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {at("stick"), at("stick") / "ZEVO" / "ReDiZi" / ""},
        {at("stick") / "", at("stick") / "ZEVO" / "ReDiZi" / ""},
        {at("stick") / "folder" / "..", at("stick") / "ZEVO" / "ReDiZi" / ""},
        {at("home") / "to-stick", at("home") / "to-stick" / "ZEVO" / "ReDiZi" / ""},
        {at("stick") / "folder", at("stick") / "folder" / ""},
        {at("stick") / "folder" / "", at("stick") / "folder" / ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(install_folder(c.chosen, drives()), c.expected) << c.chosen;
}

}  // namespace
