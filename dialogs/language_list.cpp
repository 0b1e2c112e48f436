/*
 * Writes any missing built-in language files and builds the list of languages. The list starts
 * with three fixed entries. describe names each .lng file of the program folder, and of the user
 * folder when is_other_folder allows, from its file name or from its Language and LangID lines.
 * User files push out program-folder files with the same display name. All files are then sorted,
 * and each one either attaches to the built-in entry with the matching lower-case name or is
 * appended with the next number.
 */
#include "dialogs/language_list.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <system_error>
#include <tuple>

#include "dialogs/builtin_blocks.h"
#include "dialogs/folder_lookup.h"
#include "dialogs/language_file_parser.h"
#include "utility/windows_1252.h"

namespace dialogs {
namespace {

struct BuiltinFile {
    BuiltinLanguage language;
    std::string_view file_name;
};

// The order in which missing files are written.
constexpr std::array<BuiltinFile, 3> kBuiltinFiles = {{
    {BuiltinLanguage::Deutsch, "Deutsch.lng"},
    {BuiltinLanguage::English, "English.lng"},
    {BuiltinLanguage::Norsk, "Norsk.lng"},
}};

bool write_language_file(const std::filesystem::path& file, std::string_view block) {
    std::ofstream out(file, std::ios::binary);
    out << kLanguageFileHeader << block;
    // Closing first flushes the stream, so a failed final write shows up in the state tested next.
    out.close();
    if (out) return true;
    // A half-written file would be read as a translation; leave none.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return false;
}

struct FoundFile {
    std::filesystem::path path;
    std::string display_name;
    std::string sort_key;
};

FoundFile describe(const std::filesystem::path& file) {
    // The defaults are the name from file_stem_1252, cut to kMaxLanguageName bytes, and its
    // lower-case form as the sort key. A file that cannot be opened keeps both.
    FoundFile found{file, file_stem_1252(file).substr(0, kMaxLanguageName), {}};
    found.sort_key = utility::to_lower_1252(found.display_name);
    std::ifstream in(file, std::ios::binary);
    if (!in) return found;
    std::array<char, kProbeLimit> head{};
    in.read(head.data(), head.size());
    const LanguageProbe probe = probe_language_text({head.data(), std::size_t(in.gcount())});
    if (probe.language && !probe.language->empty()) {
        found.display_name = probe.language->substr(0, kMaxLanguageName);
    }
    // A LangID becomes the sort key as it stands, without lower-casing.
    if (probe.lang_id && !probe.lang_id->empty()) found.sort_key = *probe.lang_id;
    return found;
}

}  // namespace

void write_missing_builtin_files(const std::filesystem::path& program_folder) {
    for (const BuiltinFile& builtin : kBuiltinFiles) {
        if (!find_ignoring_case(program_folder, builtin.file_name)) {
            // The result is ignored, so one file that fails does not stop the others.
            write_language_file(program_folder / builtin.file_name,
                                builtin_block(builtin.language));
        }
    }
}

std::vector<LanguageEntry> build_language_list(const std::filesystem::path& program_folder,
                                               const std::filesystem::path& user_folder) {
    std::vector<LanguageEntry> list = {
        {1, "Norsk", {}, "norsk"},
        {2, "English", {}, "english"},
        {3, "Deutsch", {}, "deutsch"},
    };
    std::vector<FoundFile> files;
    for (const auto& path : files_with_extension(program_folder, ".lng")) {
        files.push_back(describe(path));
    }
    if (is_other_folder(user_folder, program_folder)) {
        std::vector<FoundFile> own;
        for (const auto& path : files_with_extension(user_folder, ".lng"))
            own.push_back(describe(path));
        // Files match by lower-case display name, which may come from a Language line, not by file
        // name.
        std::erase_if(files, [&own](const FoundFile& shipped) {
            return std::ranges::any_of(own, [&shipped](const FoundFile& mine) {
                return utility::to_lower_1252(mine.display_name) ==
                       utility::to_lower_1252(shipped.display_name);
            });
        });
        std::ranges::move(own, std::back_inserter(files));
    }
    // The file name breaks ties, so the order does not depend on the folder.
    std::ranges::sort(files, [](const FoundFile& a, const FoundFile& b) {
        // Example: two files that both have LangID "fr" are ordered by their paths.
        return std::tie(a.sort_key, a.path) < std::tie(b.sort_key, b.path);
    });
    for (FoundFile& file : files) {
        std::string lower = utility::to_lower_1252(file.display_name);
        // Only the first three entries, the built-ins, are searched. A file whose display name is
        // "ENGLISH" attaches to entry 2, and a later matching file in sort order replaces the
        // earlier one.
        const auto builtin =
            std::ranges::find(list.begin(), list.begin() + 3, lower, &LanguageEntry::LowerName);
        if (builtin != list.begin() + 3) {
            builtin->DisplayName = std::move(file.display_name);
            builtin->FilePath = std::move(file.path);
        } else {
            // Numbers continue from the list's size, so the first further file gets 4 and the rest
            // follow in sort order.
            list.push_back({int(list.size()) + 1, std::move(file.display_name),
                            std::move(file.path), std::move(lower)});
        }
    }
    return list;
}

}  // namespace dialogs
