// A profile (INI) file as a settings service: every read goes to the file,
// every write replaces the file at once, so nothing is cached and a crash loses
// nothing already written. The rules of the text itself are in profile_text.h.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace utility {

class Profile {
  public:
    // Larger files are refused: read as empty and never rewritten.
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

    explicit Profile(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }

    // nullopt when the key, its section or the file is missing or unreadable.
    std::optional<std::string> find(std::string_view section, std::string_view key) const;
    std::string read_text(std::string_view section, std::string_view key,
                          std::string_view fallback = {}) const;

    // Sets the key, creating the section and the file when needed (not the
    // folder). errc::invalid_argument for a name or value that cannot be stored;
    // a file that cannot be read is never overwritten.
    std::error_code write(std::string_view section, std::string_view key, std::string_view value);
    // Removes the key; a missing key or file is no error.
    std::error_code remove(std::string_view section, std::string_view key);

  private:
    std::error_code load_for_edit(std::string& text) const;
    std::error_code store_if_changed(const std::string& old_text, const std::string& new_text);

    std::filesystem::path file_;
};

}  // namespace utility
