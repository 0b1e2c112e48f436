// The portable copy: the program copies itself with its templates, help
// pages, settings and documents into a folder on another drive (typically a
// removable one) and makes the copy keep its settings beside itself.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "utility/drives.h"

class QWidget;

namespace dialogs {

struct PortableSources {
    std::filesystem::path program_file;      // the running program, copied as "redizi"
    std::filesystem::path program_folder;    // what ships with it
    std::filesystem::path settings_folder;   // ReDiZi.ini and the working puzzle
    std::filesystem::path documents_folder;  // the user's puzzle files
};

// Asks for the folder with the folder chooser until the user picks one on a
// valid drive and confirms it; starts at the last removable drive, else at
// `home`. The folder ends in "/"; nothing when the user cancels.
std::optional<std::filesystem::path> ChoosePortableTarget(QWidget* parent,
                                                          const std::vector<utility::Drive>& drives,
                                                          const std::filesystem::path& home);

// Copies into `target` (made with its parents) and writes the copy's
// configuration; every failure is reported and ends the installation
// where it stands, nothing is taken back. True when it was installed.
bool InstallPortableCopy(QWidget* parent, const std::filesystem::path& target,
                         const PortableSources& sources);

// The whole command: the target, then the installation.
void MakePortableCopy(QWidget* parent, const PortableSources& sources,
                      const std::vector<utility::Drive>& drives, const std::filesystem::path& home);

}  // namespace dialogs
