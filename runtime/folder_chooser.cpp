/*
 * Shows a folder dialog, or calls the replacement chooser when one is set. It converts the title
 * from Windows-1252, and paths between file-system bytes and Qt strings.
 */
#include "runtime/folder_chooser.h"

#include <QFile>
#include <QFileDialog>
#include <filesystem>
#include <system_error>
#include <utility>

#include "runtime/text_codec.h"

namespace runtime {

namespace {

FolderChooser& folder_chooser() {
    static FolderChooser instance;
    return instance;
}

std::filesystem::path nearest_existing_folder(std::filesystem::path folder) {
    std::error_code error;
    // Climbs through the parents until one is a directory; an error from is_directory counts as
    // not a directory, and an empty path stays empty.
    while (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        const std::filesystem::path parent = folder.parent_path();
        // The root is its own parent, so the loop ends there even when the root is no directory.
        if (parent == folder) break;
        folder = parent;
    }
    return folder;
}

}  // namespace

std::optional<std::string> choose_folder(QWidget* parent, const FolderRequest& request) {
    if (folder_chooser()) return folder_chooser()(request);
    const std::filesystem::path start = nearest_existing_folder(request.start_path);
    const QString chosen = QFileDialog::getExistingDirectory(parent, from_1252(request.title_1252),
                                                             QFile::decodeName(start.c_str()),
                                                             QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty()) return std::nullopt;
    return QFile::encodeName(chosen).toStdString();
}

void set_folder_chooser(FolderChooser chooser) {
    folder_chooser() = std::move(chooser);
}

}  // namespace runtime
