// File lookups with the case rules of the program's own folders: the names
// of language files, templates and help pages are matched regardless of case.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// The entry of `folder` called `name`: the exact spelling if present,
// otherwise the first entry whose name differs only in ASCII case.
std::optional<std::filesystem::path> find_ignoring_case(const std::filesystem::path& folder,
                                                        std::string_view name);

// The regular files of `folder` (symbolic links followed) whose names end in
// `extension` (".lng") in any case, in no particular order; empty when the
// folder cannot be read.
std::vector<std::filesystem::path> files_with_extension(const std::filesystem::path& folder,
                                                        std::string_view extension);

// Whether `folder` is given and is not the same folder as `other` (compared as
// files, so another spelling of the same folder counts as the same).
bool is_other_folder(const std::filesystem::path& folder, const std::filesystem::path& other);

// A file name without its folder and its last extension, as code-page bytes
// when the name is UTF-8 the code page can show, else as it stands.
std::string file_stem_1252(const std::filesystem::path& file);

}  // namespace dialogs
