// The per-user folders of the desktop (XDG base and user directories) in
// place of the system's special folders.
#pragma once

#include <filesystem>
#include <optional>

namespace utility {

// $HOME, or the home folder of the user's account entry; nullopt when neither
// names an absolute path.
std::optional<std::filesystem::path> home_folder();

// $XDG_DATA_HOME when it is absolute, else home/.local/share.
std::optional<std::filesystem::path> user_data_folder();

// XDG_DOCUMENTS_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (default
// ~/.config/user-dirs.dirs) with "$HOME" expanded, else home/Documents.
std::optional<std::filesystem::path> user_documents_folder();

// $XDG_RUNTIME_DIR when it is an absolute folder, else /tmp.
std::filesystem::path runtime_folder();

}  // namespace utility
