/*
 * Parses mount-table text into entries, one per line. Each line is split on blanks and tabs, and
 * its first three fields (source, mount point, type) are decoded from the kernel's octal escapes;
 * later fields such as the options are ignored. read_mount_table passes a 4 MiB limit to
 * read_whole_file and returns an empty table when that reports an error.
 */
#include "utility/mount_table.h"

#include "utility/atomic_file.h"

namespace utility {

namespace {

constexpr std::size_t kMaxTableBytes = 4 * 1024 * 1024;

bool is_octal_digit(char c) {
    return c >= '0' && c <= '7';
}

// The kernel writes a blank, tab, newline or backslash inside a field as "\ooo".
std::string decoded_field(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && is_octal_digit(field[i + 1]) &&
            is_octal_digit(field[i + 2]) && is_octal_digit(field[i + 3])) {
            // Three octal digits give one byte: "\040" is 0*64+4*8+0 = 32, a blank, so
            // "/media/My\040Disk" becomes "/media/My Disk". A backslash not followed by three
            // octal digits is kept as it is.
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

std::vector<std::string_view> fields_of(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
        if (at > start) fields.push_back(line.substr(start, at - start));
    }
    return fields;
}

}  // namespace

std::vector<MountEntry> parse_mount_table(std::string_view text) {
    std::vector<MountEntry> entries;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline is taken whole and ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::vector<std::string_view> fields = fields_of(line);
        if (fields.size() < 3) continue;
        entries.push_back(
            {decoded_field(fields[0]), decoded_field(fields[1]), decoded_field(fields[2])});
    }
    return entries;
}

std::vector<MountEntry> read_mount_table(const std::filesystem::path& file) {
    std::string text;
    if (read_whole_file(file, text, kMaxTableBytes)) return {};
    return parse_mount_table(text);
}

}  // namespace utility
