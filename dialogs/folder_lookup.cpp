/*
 * Looks up files in the program's folders, ignoring ASCII case. The exact spelling is tried first,
 * and otherwise the folder is scanned with names compared under case folding. File-system errors
 * are caught through std::error_code, so a folder that cannot be read gives nullopt or an empty
 * list instead of an exception.
 */
#include "dialogs/folder_lookup.h"

#include <algorithm>
#include <system_error>

#include "utility/windows_1252.h"

namespace dialogs {
namespace {

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // Only A–Z are folded; bytes above 127 compare as they stand, and names of different
        // length never match.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
        return lower(x) == lower(y);
    });
}

}  // namespace

std::optional<std::filesystem::path> find_ignoring_case(const std::filesystem::path& folder,
                                                        std::string_view name) {
    std::error_code error;
    const std::filesystem::path exact = folder / name;
    // An error here only skips the fast path; an error opening the folder then ends the loop at
    // once.
    if (std::filesystem::exists(exact, error)) return exact;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (equal_ignoring_ascii_case(it->path().filename().native(), name)) return it->path();
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> files_with_extension(const std::filesystem::path& folder,
                                                        std::string_view extension) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().native();
        std::error_code type_error;
        // The name must be longer than the extension, so a file called just ".tpl" is skipped; an
        // error while checking the type counts as not a regular file.
        if (name.size() > extension.size() &&
            equal_ignoring_ascii_case(std::string_view(name).substr(name.size() - extension.size()),
                                      extension) &&
            it->is_regular_file(type_error)) {
            files.push_back(it->path());
        }
    }
    return files;
}

bool is_other_folder(const std::filesystem::path& folder, const std::filesystem::path& other) {
    if (folder.empty()) return false;
    std::error_code error;
    // When the two paths cannot be compared, for instance because one does not exist, the folder
    // counts as other.
    return !std::filesystem::equivalent(folder, other, error) || error;
}

std::string file_stem_1252(const std::filesystem::path& file) {
    const std::string stem = file.stem().native();
    return utility::utf8_to_windows_1252(stem).value_or(stem);
}

}  // namespace dialogs
