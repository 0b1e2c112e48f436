// Where a portable copy may go: a folder on a drive of its own that holds
// files, neither the system's drive nor an optical one.
#pragma once

#include <filesystem>
#include <vector>

#include "utility/drives.h"

namespace dialogs {

// The drive `folder` lies on (links resolved): the one whose root is the
// longest leading part of the path, the later of equal roots (it covers the
// earlier). nullptr when no drive holds it.
const utility::Drive* drive_holding(const std::filesystem::path& folder,
                                    const std::vector<utility::Drive>& drives);

// A folder on a drive that holds files, is not optical, and is not the
// system's device (the one holding "/" or "/usr").
bool is_valid_target(const std::filesystem::path& folder,
                     const std::vector<utility::Drive>& drives);

// The root of the last removable drive that is a valid target, else `home`.
std::filesystem::path default_target(const std::vector<utility::Drive>& drives,
                                     const std::filesystem::path& home);

// The folder the copy goes into, ending in "/": the chosen folder, or below a
// drive's root "ZEVO/ReDiZi", so that a stick's top level stays tidy.
std::filesystem::path install_folder(const std::filesystem::path& chosen,
                                     const std::vector<utility::Drive>& drives);

}  // namespace dialogs
