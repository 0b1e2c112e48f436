// The registry as a profile file: each registry key is a section named by its
// path below the hive, each value a key of that section. Key paths and value
// names compare without regard to case, as in the registry.
//
//   [SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\ReDiZi.exe]
//   @=/opt/redizi/redizi           the key's default value has the name "@"
//   Path=/opt/redizi
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "utility/profile.h"

namespace utility {

// The machine-wide hive: $REDIZI_REGISTRY when set and not empty, else
// /etc/xdg/ZEVO/registry.ini.
std::filesystem::path machine_hive_path();

// The path under "App Paths" where a program file's entry lives.
std::string app_paths_key(std::string_view program_file);

class RegistryStore {
  public:
    explicit RegistryStore(std::filesystem::path hive) : hive_(std::move(hive)) {}

    const std::filesystem::path& hive() const { return hive_.file(); }

    // An empty name means the key's default value. nullopt when the value or
    // key is missing or the hive cannot be read.
    std::optional<std::string> read_value(std::string_view key_path, std::string_view name) const;
    // Creates the key when it is missing.
    std::error_code write_value(std::string_view key_path, std::string_view name,
                                std::string_view value);

  private:
    Profile hive_;
};

}  // namespace utility
