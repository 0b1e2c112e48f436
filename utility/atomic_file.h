// Small whole files: read at once, and replaced so that a reader sees either
// the old or the new contents, never a mix, whatever happens mid-write.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace utility {

// Reads the whole file into `out`. A missing file gives
// errc::no_such_file_or_directory, one larger than `max_bytes` errc::file_too_large;
// `out` is left empty on any error.
std::error_code read_whole_file(const std::filesystem::path& file, std::string& out,
                                std::size_t max_bytes);

// Writes `contents` to a temporary file beside `file`, flushes it to disk and
// renames it over `file`. On failure the old file is untouched and the
// temporary file is gone. A symbolic link is followed, so the link itself stays;
// an existing file keeps its permissions (and, where allowed, its owner); a new
// one gets the usual permissions under the umask. The folder must exist.
std::error_code replace_file_atomically(const std::filesystem::path& file,
                                        std::string_view contents);

}  // namespace utility
