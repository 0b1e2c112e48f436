// The file systems the kernel has mounted for this process, as
// /proc/self/mounts lists them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace utility {

struct MountEntry {
    std::string source;  // "/dev/sdb1", "tmpfs", "server:/export"
    std::filesystem::path mount_point;
    std::string type;  // "vfat", "ext4", "iso9660", "proc" ...

    bool operator==(const MountEntry&) const = default;
};

// One entry a line, in mount order; the octal escapes of blanks and
// backslashes ("\040") are decoded; a line with fewer than three fields is skipped.
std::vector<MountEntry> parse_mount_table(std::string_view text);

// The table of `file`; empty when it cannot be read.
std::vector<MountEntry> read_mount_table(const std::filesystem::path& file = "/proc/self/mounts");

}  // namespace utility
