// Where the running program lives, and finding a program file in a folder.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace utility {

// The folder of the running executable with a trailing "/" (from
// /proc/self/exe, so links are resolved); nullopt when it cannot be read.
std::optional<std::filesystem::path> own_program_folder();
// The running executable itself, links resolved; nullopt when it cannot be read.
std::optional<std::filesystem::path> own_program_file();

// Whether `file` is a program the system can start: a regular file with an
// execute permission that begins as an ELF binary or a "#!" script. (Data
// files on a FAT drive carry execute permissions too.)
bool is_program_file(const std::filesystem::path& file);

// The folder that holds what ships with a program living in `own_folder`
// (ending in "/"): `own_folder` itself while it holds any of `markers` (names
// matched without regard to case: a build tree, a copy that carries its files
// along), else `own_folder` / `installed_relative` when that is a folder (an
// installed layout such as bin/ beside share/redizi/), else `own_folder`.
// The result ends in "/".
std::filesystem::path companion_folder(const std::filesystem::path& own_folder,
                                       const std::filesystem::path& installed_relative,
                                       std::initializer_list<std::string_view> markers);

// The folder as a setting stores it: without a trailing "/", except "/" itself.
std::string folder_without_separator(const std::filesystem::path& folder);

// An executable regular file in `folder` whose name equals `name` without regard
// to (ASCII) case; an exact match wins, otherwise the first name in sorted order.
// nullopt when there is none or the folder cannot be read.
std::optional<std::filesystem::path> find_executable(const std::filesystem::path& folder,
                                                     std::string_view name);

}  // namespace utility
