// Copying one file over another, as a copy onto a removable drive needs it:
// the old file stays whole until the new one is complete.
#pragma once

#include <filesystem>
#include <system_error>

namespace utility {

// Copies `source` to `destination` (a file name, not a folder) through a
// temporary file beside it that then replaces it; the copy gets the source's
// permissions, so a program stays runnable. When both name the same file
// nothing happens. On failure the destination is as it was and the error is
// the system's (errno).
std::error_code copy_file_replacing(const std::filesystem::path& source,
                                    const std::filesystem::path& destination);

}  // namespace utility
