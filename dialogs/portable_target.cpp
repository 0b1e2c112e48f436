/*
 * Decides where a portable copy may go by matching paths against the drive list. resolved gives a
 * folder a canonical form, leading_depth measures how far a drive's root matches it, and
 * drive_holding keeps the deepest match. is_valid_target, default_target and install_folder all
 * build on drive_holding. is_system_device uses it as well, to find the drives holding "/" and
 * "/usr" and compare their device fields.
 */
#include "dialogs/portable_target.h"

#include <algorithm>
#include <system_error>

namespace dialogs {

namespace {

// The vendor's and the program's folder, as in the per-user folders.
const std::filesystem::path kFolderBelowDriveRoot = "ZEVO/ReDiZi";

// weakly_canonical resolves links and "." or ".." parts through the part of the path that exists.
// On an error the folder is used as given, and both results are normalized.
std::filesystem::path resolved(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::weakly_canonical(folder, error);
    return (error ? folder : path).lexically_normal();
}

// The number of components `root` shares with the start of `path`, or -1
// when `root` is not a leading part of it.
int leading_depth(const std::filesystem::path& root, const std::filesystem::path& path) {
    // Examples against the path "/media/stick/a": the root "/media/stick" matches "/", "media" and
    // "stick", giving 3. The root "/" gives 1. The root "/media/other" fails at "other" and gives
    // -1.
    auto at = path.begin();
    int depth = 0;
    for (const std::filesystem::path& part : root.lexically_normal()) {
        if (part.empty()) continue;  // the empty name after a trailing "/"
        if (at == path.end() || *at != part) return -1;
        ++at;
        ++depth;
    }
    return depth;
}

bool is_system_device(const utility::Drive& drive, const std::vector<utility::Drive>& drives) {
    for (const char* system_folder : {"/", "/usr"}) {
        const utility::Drive* system = drive_holding(system_folder, drives);
        if (system != nullptr && system->device == drive.device) return true;
    }
    return false;
}

}  // namespace

const utility::Drive* drive_holding(const std::filesystem::path& folder,
                                    const std::vector<utility::Drive>& drives) {
    const std::filesystem::path path = resolved(folder);
    const utility::Drive* best = nullptr;
    int best_depth = -1;
    for (const utility::Drive& drive : drives) {
        const int depth = leading_depth(drive.root, path);
        // With >=, a later drive of equal depth replaces an earlier one, and a deeper root always
        // wins. A folder on a stick mounted at "/media/stick" (depth 3) goes to the stick, not to
        // "/" (depth 1).
        if (depth >= 0 && depth >= best_depth) {
            best = &drive;
            best_depth = depth;
        }
    }
    return best;
}

bool is_valid_target(const std::filesystem::path& folder,
                     const std::vector<utility::Drive>& drives) {
    // Empty and relative folders are refused before any drive lookup.
    if (folder.empty() || !folder.is_absolute()) return false;
    const utility::Drive* drive = drive_holding(folder, drives);
    return drive != nullptr && drive->holds_files && !drive->optical &&
           !is_system_device(*drive, drives);
}

std::filesystem::path default_target(const std::vector<utility::Drive>& drives,
                                     const std::filesystem::path& home) {
    // Searching from the back finds the last removable drive, and its root must itself pass
    // is_valid_target.
    const auto last = std::find_if(drives.rbegin(), drives.rend(), [&](const utility::Drive& d) {
        return d.removable && is_valid_target(d.root, drives);
    });
    return last == drives.rend() ? home : last->root;
}

std::filesystem::path install_folder(const std::filesystem::path& chosen,
                                     const std::vector<utility::Drive>& drives) {
    const utility::Drive* drive = drive_holding(chosen, drives);
    // Both sides are compared resolved, so "/media/stick/." or a link to the root still counts as
    // the drive's root. "/media/stick" becomes "/media/stick/ZEVO/ReDiZi/", while
    // "/media/stick/puzzles" stays "/media/stick/puzzles/".
    const bool drive_root = drive != nullptr && resolved(chosen) == resolved(drive->root);
    std::filesystem::path folder = chosen.lexically_normal();
    if (drive_root) folder /= kFolderBelowDriveRoot;
    return folder.native().ends_with('/') ? folder : folder / "";
}

}  // namespace dialogs
