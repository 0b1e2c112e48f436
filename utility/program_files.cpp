/*
 * Finds the running executable through the /proc/self/exe link and decides which folders and files
 * count as programs. Every filesystem call here takes an error_code, so a missing file or an
 * unreadable folder makes a test come out false instead of throwing. companion_folder uses
 * holds_any to choose between the program's own folder and an installed layout. find_executable
 * first tries the exact name and then scans the folder for a name that matches in any ASCII case.
 */
#include "utility/program_files.h"

#include "utility/ascii_case.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>

namespace utility {

namespace {

bool is_executable_file(const std::filesystem::path& file) {
    std::error_code error;
    // access with X_OK also succeeds for a searchable folder, so the regular-file test comes
    // first. is_regular_file follows links, so a link to an executable passes.
    return std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

bool holds_any(const std::filesystem::path& folder, std::initializer_list<std::string_view> names) {
    std::error_code error;
    // Each entry is compared with every name. Iteration stops at the first error, so entries past
    // a read failure are never seen.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        for (const std::string_view name : names)
            if (equal_ignoring_ascii_case(it->path().filename().native(), name)) return true;
    return false;
}

}  // namespace

std::optional<std::filesystem::path> own_program_file() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.is_absolute()) return std::nullopt;
    return executable;
}

std::optional<std::filesystem::path> own_program_folder() {
    const std::optional<std::filesystem::path> executable = own_program_file();
    if (!executable) return std::nullopt;
    // Appending an empty path adds the separator: "/opt/redizi/redizi" gives "/opt/redizi/".
    return executable->parent_path() / "";
}

bool is_program_file(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0)
        return false;
    // When the file cannot be opened, gcount is 0 and the empty head matches neither form. A
    // 2-byte file holding "#!" still passes, while ELF needs all four bytes.
    std::ifstream in(file, std::ios::binary);
    char start[4] = {};
    in.read(start, sizeof start);
    const std::string_view head(start, static_cast<std::size_t>(in.gcount()));
    return head ==
               "\x7f"
               "ELF" ||
           head.starts_with("#!");
}

std::filesystem::path companion_folder(const std::filesystem::path& own_folder,
                                       const std::filesystem::path& installed_relative,
                                       std::initializer_list<std::string_view> markers) {
    // Markers take precedence over an installed layout, and an empty relative path means there is
    // none to try.
    if (installed_relative.empty() || holds_any(own_folder, markers)) return own_folder;
    // Normalizing works only on the text: "/opt/redizi/bin/" with "../share/redizi" becomes
    // "/opt/redizi/share/redizi".
    const std::filesystem::path installed = (own_folder / installed_relative).lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_directory(installed, error)) return own_folder;
    return installed / "";
}

std::string folder_without_separator(const std::filesystem::path& folder) {
    std::string text = folder.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

std::optional<std::filesystem::path> find_executable(const std::filesystem::path& folder,
                                                     std::string_view name) {
    if (folder.empty() || name.empty()) return std::nullopt;
    if (is_executable_file(folder / name)) return folder / name;
    std::error_code error;
    std::optional<std::filesystem::path> best;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& file = it->path();
        if (!equal_ignoring_ascii_case(file.filename().native(), name) || !is_executable_file(file))
            continue;
        // Ties between case variants go to the smallest name in byte order: "ReDiZi" beats
        // "redizi" because 'R' sorts before 'r'.
        if (!best || file.filename() < best->filename()) best = file;
    }
    return best;
}

}  // namespace utility
