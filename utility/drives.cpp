#include "utility/drives.h"

#include <array>
#include <string_view>
#include <system_error>

#include "utility/atomic_file.h"

namespace utility {

namespace {

// File systems of the kernel itself, which hold no user's files.
constexpr std::array<std::string_view, 20> kKernelFileSystems = {
    "autofs", "binfmt_misc", "bpf",        "cgroup",     "cgroup2",   "configfs", "debugfs",
    "devpts", "devtmpfs",    "efivarfs",   "fusectl",    "hugetlbfs", "mqueue",   "nsfs",
    "proc",   "pstore",      "rpc_pipefs", "securityfs", "sysfs",     "tracefs"};

// Optical media: the file systems of CDs and DVDs.
constexpr std::array<std::string_view, 2> kOpticalFileSystems = {"iso9660", "udf"};

// SCSI peripheral type of a CD/DVD drive.
constexpr std::string_view kOpticalDeviceType = "5";

template <std::size_t N>
bool is_one_of(std::string_view name, const std::array<std::string_view, N>& names) {
    for (const std::string_view candidate : names)
        if (name == candidate) return true;
    return false;
}

// The first word of a small sysfs file; empty when it cannot be read.
std::string sysfs_value(const std::filesystem::path& file) {
    std::string text;
    if (read_whole_file(file, text, 4096)) return {};
    const std::size_t end = text.find_first_of(" \t\n");
    return end == std::string::npos ? text : text.substr(0, end);
}

// The sysfs folder of the disk a block device belongs to (the device itself
// when it is a whole disk); empty when sysfs does not know it.
std::filesystem::path disk_folder(const std::filesystem::path& sys_root, const std::string& name) {
    std::error_code error;
    const std::filesystem::path device =
        std::filesystem::canonical(sys_root / "class" / "block" / name, error);
    if (error) return {};
    return std::filesystem::exists(device / "partition", error) ? device.parent_path() : device;
}

Drive drive_of(const MountEntry& mount, const std::filesystem::path& sys_root) {
    Drive drive;
    drive.root = mount.mount_point;
    drive.holds_files = !is_one_of(mount.type, kKernelFileSystems);
    drive.optical = is_one_of(mount.type, kOpticalFileSystems);
    if (!mount.source.starts_with('/')) {
        drive.device = mount.source + " on " + mount.mount_point.string();
        return drive;
    }
    // Links such as /dev/disk/by-uuid/... or /dev/mapper/... name the same node.
    std::error_code error;
    std::filesystem::path node = std::filesystem::weakly_canonical(mount.source, error);
    if (error) node = mount.source;
    drive.device = node.string();
    const std::filesystem::path disk = disk_folder(sys_root, node.filename().string());
    if (disk.empty()) return drive;
    drive.removable = sysfs_value(disk / "removable") == "1";
    drive.optical = drive.optical || sysfs_value(disk / "device" / "type") == kOpticalDeviceType;
    return drive;
}

}  // namespace

std::vector<Drive> drives_from_mounts(const std::vector<MountEntry>& mounts,
                                      const std::filesystem::path& sys_root) {
    std::vector<Drive> drives;
    drives.reserve(mounts.size());
    for (const MountEntry& mount : mounts) drives.push_back(drive_of(mount, sys_root));
    return drives;
}

std::vector<Drive> system_drives() {
    return drives_from_mounts(read_mount_table(), "/sys");
}

}  // namespace utility
