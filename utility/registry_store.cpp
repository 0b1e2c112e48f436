/*
 * Maps registry reads and writes onto a Profile hive. Key paths are reduced to one normal form and
 * an empty value name becomes "@" before the profile sees them.
 */
#include "utility/registry_store.h"

#include <cstdlib>

namespace utility {

namespace {

// "\SOFTWARE\\Foo\" and "SOFTWARE\Foo" name the same key.
std::string normal_key_path(std::string_view key_path) {
    std::string normal;
    normal.reserve(key_path.size());
    for (const char c : key_path) {
        // Drops a backslash at the start or after another one. "\SOFTWARE\\Foo\" yields
        // "SOFTWARE\Foo\", and the trailing one is popped below.
        if (c == '\\' && (normal.empty() || normal.back() == '\\')) continue;
        normal.push_back(c);
    }
    if (!normal.empty() && normal.back() == '\\') normal.pop_back();
    return normal;
}

std::string_view value_key(std::string_view name) {
    // A value actually named "@" therefore shares its entry with the default value.
    return name.empty() ? "@" : name;
}

}  // namespace

std::filesystem::path machine_hive_path() {
    const char* configured = std::getenv("REDIZI_REGISTRY");
    // An empty variable counts as unset.
    if (configured != nullptr && *configured != '\0') return configured;
    return "/etc/xdg/ZEVO/registry.ini";
}

std::string app_paths_key(std::string_view program_file) {
    return std::string(R"(SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\)")
        .append(program_file);
}

std::optional<std::string> RegistryStore::read_value(std::string_view key_path,
                                                     std::string_view name) const {
    return hive_.find(normal_key_path(key_path), value_key(name));
}

std::error_code RegistryStore::write_value(std::string_view key_path, std::string_view name,
                                           std::string_view value) {
    return hive_.write(normal_key_path(key_path), value_key(name), value);
}

}  // namespace utility
