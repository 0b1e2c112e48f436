/*
 * Resolves per-user folders from XDG environment variables and falls back to paths under the home
 * folder. The home folder itself comes from $HOME or the account database. Environment values
 * count only when they start with "/", so relative ones behave as if unset. user_documents_folder
 * reads user-dirs.dirs from the config folder and parses its XDG_DOCUMENTS_DIR line. It falls back
 * to home/Documents whenever that yields no usable entry.
 */
#include "utility/special_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "utility/atomic_file.h"

namespace utility {

namespace {

std::optional<std::filesystem::path> absolute_from_environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}

std::optional<std::filesystem::path> config_folder() {
    if (auto folder = absolute_from_environment("XDG_CONFIG_HOME")) return folder;
    if (auto home = home_folder()) return *home / ".config";
    return std::nullopt;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs.dirs text: a shell assignment
// in double quotes, whose path is absolute or starts with "$HOME".
std::optional<std::filesystem::path> documents_entry(std::string_view text,
                                                     const std::filesystem::path& home) {
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        // A last line without a newline consumes the rest of the text.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.starts_with(kKey)) continue;
        line.remove_prefix(kKey.size());
        // The first XDG_DOCUMENTS_DIR line decides: a malformed one ends the search rather than
        // letting a later line be tried.
        if (line.size() < 2 || line.front() != '"' || line.back() != '"') return std::nullopt;
        line = line.substr(1, line.size() - 2);
        // "$HOME/Docs" loses "$HOME" and its leading slashes, leaving "Docs", which is joined to
        // home.
        if (line.starts_with("$HOME")) {
            line.remove_prefix(5);
            while (line.starts_with('/')) line.remove_prefix(1);
            // "$HOME/" alone means no documents folder of its own: use the default.
            if (line.empty()) return std::nullopt;
            return home / std::string(line);
        }
        // Any other form, such as a different variable, yields nothing.
        if (line.starts_with('/')) return std::filesystem::path(std::string(line));
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> home_folder() {
    if (auto home = absolute_from_environment("HOME")) return home;
    const long size_hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system sets no limit, and 16384 bytes is used then.
    std::vector<char> buffer(size_hint > 0 ? static_cast<std::size_t>(size_hint) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A nonzero result is a lookup error, while a null found means the user has no entry. Either
    // case, or a relative home, gives nullopt.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/')
        return std::nullopt;
    return std::filesystem::path(found->pw_dir);
}

std::optional<std::filesystem::path> user_data_folder() {
    if (auto folder = absolute_from_environment("XDG_DATA_HOME")) return folder;
    if (auto home = home_folder()) return *home / ".local" / "share";
    return std::nullopt;
}

std::optional<std::filesystem::path> user_documents_folder() {
    const std::optional<std::filesystem::path> home = home_folder();
    if (!home) return std::nullopt;
    if (const std::optional<std::filesystem::path> config = config_folder()) {
        // Reads are capped at 64 KiB. Any outcome that does not produce an entry falls through to
        // home/Documents.
        constexpr std::size_t kMaxBytes = 64 * 1024;
        std::string text;
        if (!read_whole_file(*config / "user-dirs.dirs", text, kMaxBytes))
            if (auto entry = documents_entry(text, *home)) return entry;
    }
    return *home / "Documents";
}

std::filesystem::path runtime_folder() {
    std::error_code error;
    if (auto folder = absolute_from_environment("XDG_RUNTIME_DIR");
        folder && std::filesystem::is_directory(*folder, error))
        return *folder;
    return "/tmp";
}

}  // namespace utility
