// The mounted drives as the portable copy judges them: where each is mounted,
// which device it is, and whether that device is removable or an optical drive.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "utility/mount_table.h"

namespace utility {

struct Drive {
    std::filesystem::path root;  // the mount point
    // What the drive is: the resolved device node of a block device (all of
    // its mounts and subvolumes share it), else the source and mount point.
    std::string device;
    bool removable = false;
    bool optical = false;
    bool holds_files = true;  // false for the kernel's own file systems (proc, sysfs ...)

    bool operator==(const Drive&) const = default;
};

// The drives of `mounts`, in mount order, with their flags read below
// `sys_root` (normally "/sys": class/block/NAME, a partition's flags being
// those of its disk).
std::vector<Drive> drives_from_mounts(const std::vector<MountEntry>& mounts,
                                      const std::filesystem::path& sys_root);

// The drives of this process: /proc/self/mounts with the flags of /sys.
std::vector<Drive> system_drives();

}  // namespace utility
