// The folder chooser. Tests replace the user with a function that answers
// the request instead of a dialog.
#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace runtime {

struct FolderRequest {
    std::string title_1252;
    std::string start_path;  // file-system bytes; a folder not yet made opens its nearest parent

    bool operator==(const FolderRequest&) const = default;
};

// The chosen folder in file-system bytes; nothing when the user cancels.
std::optional<std::string> choose_folder(QWidget* parent, const FolderRequest& request);

using FolderChooser = std::function<std::optional<std::string>(const FolderRequest&)>;

// An empty function restores the dialog.
void set_folder_chooser(FolderChooser chooser);

}  // namespace runtime
