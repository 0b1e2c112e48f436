/*
 * Runs the portable-copy command in two steps that MakePortableCopy chains. ChoosePortableTarget
 * loops over the folder chooser: it refuses folders that is_valid_target rejects and asks the user
 * to confirm the folder that install_folder derives. InstallPortableCopy creates that folder and
 * copies the program with its neighbouring files and shipped folders, then the settings and
 * documents folders, and last writes the copy's configuration file. Every message goes through
 * show with one caption. The shared BusyCursor is hidden before each message box and shown again
 * when copying resumes. Any failure returns false at once and leaves what was already copied in
 * place.
 */
#include "dialogs/portable_install.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include "dialogs/folder_lookup.h"
#include "dialogs/portable_target.h"
#include "runtime/beep.h"
#include "runtime/busy_cursor.h"
#include "runtime/folder_chooser.h"
#include "runtime/message_hook.h"
#include "runtime/text_codec.h"
#include "utility/file_copy.h"
#include "utility/profile.h"
#include "utility/program_files.h"

namespace dialogs {

namespace {

namespace button = runtime::message_button;

constexpr std::string_view kCaption = "ReDiZi";
constexpr std::string_view kProgramFileName = "redizi";
constexpr std::string_view kConfigurationFileName = "ReDiZi.cfg";
// Folders that ship beside the program and go along with it.
constexpr std::array<std::string_view, 2> kShippedFolders = {"TEMPLATE", "Help"};

// Message texts are Windows-1252 bytes, so a path is decoded from its native name by Qt and then
// re-encoded to 1252 before it goes into a message.
std::string path_text(const std::filesystem::path& path) {
    return runtime::to_1252(QFile::decodeName(path.c_str()));
}

// Puts the error's numeric value on a line of its own, after a CR LF, at the end of a message.
std::string error_code_line(const std::error_code& error) {
    return "\r\nErrorCode = " + std::to_string(error.value());
}

// The return value is the message_button bit of the pressed button, and callers compare it against
// those bits. A default_button of 0 is passed when the caller names none.
int show(QWidget* parent, const std::string& text, runtime::MessageIcon icon, int buttons,
         int default_button = 0) {
    return runtime::message({.text = text,
                             .caption = std::string(kCaption),
                             .icon = icon,
                             .buttons = buttons,
                             .button_texts = {},
                             .default_button = default_button,
                             .parent = parent});
}

std::string copy_failure(std::string_view name, const std::error_code& error) {
    return "Error copying file:  " + std::string(name) + " " + error_code_line(error);
}

// equivalent reports an error when a path cannot be examined, for instance when it does not exist.
// Such a pair counts as two different folders, so the callers copy rather than skip.
bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

// The files of `folder` that go along, in name order: no folders, no empty
// files, no programs (the copy has its own, and helpers such as hoister stay behind).
std::vector<std::filesystem::path> files_to_copy(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // An error from opening or advancing the iterator ends the loop quietly and keeps the names
    // gathered so far. An unreadable folder therefore yields an empty list.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // A fresh error per entry. file_size is only asked for regular files because of the
        // short-circuit, and an error from either query skips the entry.
        std::error_code status_error;
        const std::filesystem::path& file = it->path();
        if (!std::filesystem::is_regular_file(file, status_error) ||
            std::filesystem::file_size(file, status_error) == 0 || status_error ||
            utility::is_program_file(file))
            continue;
        // Only the name is kept, so copy_folder can join it to both the source and the destination
        // folder.
        files.push_back(file.filename());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Copies the files of `source` into `destination`; a failed file asks
// whether to go on. False when the user ends the installation.
bool copy_folder(QWidget* parent, const std::filesystem::path& source,
                 const std::filesystem::path& destination, runtime::BusyCursor& busy) {
    // Each file replaces a same-named file in the destination. On a failure the busy cursor is
    // hidden while the user decides. OK skips that file, shows the cursor again and goes on with
    // the next name.
    for (const std::filesystem::path& name : files_to_copy(source)) {
        const std::error_code error =
            utility::copy_file_replacing(source / name, destination / name);
        if (!error) continue;
        busy.hide();
        const int answer = show(parent, copy_failure(path_text(name), error),
                                runtime::MessageIcon::Warning, button::kOk | button::kCancel);
        // Cancel, or closing the box, ends the whole installation.
        if (answer != button::kOk) return false;
        busy.show();
    }
    return true;
}

// The program, the files beside it and its shipped folders.
bool copy_program(QWidget* parent, const std::filesystem::path& target,
                  const PortableSources& sources, runtime::BusyCursor& busy) {
    // The program is stored as kProgramFileName whatever its source name is. Unlike the per-file
    // copies, a failure here offers only Cancel and ends the installation without asking.
    if (const std::error_code error =
            utility::copy_file_replacing(sources.program_file, target / kProgramFileName)) {
        busy.hide();
        show(parent, copy_failure(kProgramFileName, error), runtime::MessageIcon::Warning,
             button::kCancel);
        return false;
    }
    // files_to_copy leaves out what utility::is_program_file reports, so the running program is
    // not copied a second time under its own name.
    if (!copy_folder(parent, sources.program_folder, target, busy)) return false;
    // Each shipped folder is found inside the program folder ignoring case, and a missing one or a
    // non-folder is skipped. Its files go into a folder spelled exactly as in kShippedFolders.
    for (const std::string_view name : kShippedFolders) {
        const std::optional<std::filesystem::path> folder =
            find_ignoring_case(sources.program_folder, name);
        std::error_code error;
        if (!folder || !std::filesystem::is_directory(*folder, error)) continue;
        std::filesystem::create_directories(target / name, error);
        if (!copy_folder(parent, *folder, target / name, busy)) return false;
    }
    return true;
}

// Both data keys are written first, then Installation, stopping at the first failed write and
// returning its error. An empty error code means all three writes succeeded.
std::error_code write_portable_configuration(const std::filesystem::path& target) {
    utility::Profile configuration(target / kConfigurationFileName);
    for (const std::string_view key : {"ApplicationData", "PersonalData"})
        if (const std::error_code error = configuration.write("Settings", key, "%ProgramPath%"))
            return error;
    return configuration.write("Settings", "Installation", "Portable");
}

}  // namespace

// Each pass opens the chooser at start. An invalid folder beeps, shows an error and reopens the
// chooser at that folder. A valid one is turned into the install folder and must be confirmed. For
// example, choosing a stick's root "/media/stick" asks about "/media/stick/ZEVO/ReDiZi/".
std::optional<std::filesystem::path> ChoosePortableTarget(QWidget* parent,
                                                          const std::vector<utility::Drive>& drives,
                                                          const std::filesystem::path& home) {
    std::filesystem::path start = default_target(drives, home);
    for (;;) {
        const std::optional<std::string> chosen =
            runtime::choose_folder(parent, {std::string(kCaption), start.string()});
        if (!chosen) return std::nullopt;
        const std::filesystem::path folder = *chosen;
        if (!is_valid_target(folder, drives)) {
            runtime::beep(runtime::Beep::Default);
            show(parent, "Not valid drive. \r\n" + path_text(folder), runtime::MessageIcon::Error,
                 button::kOk);
            start = folder;
            continue;
        }
        const std::filesystem::path target = install_folder(folder, drives);
        const int answer = show(parent, "Installing ReDiZi in: \r\n" + path_text(target) + " ? ",
                                runtime::MessageIcon::Question,
                                button::kYes | button::kNo | button::kCancel, button::kYes);
        // Yes returns the confirmed folder, and No reopens the chooser at it. Cancel or closing
        // the box ends the command with nothing.
        if (answer == button::kYes) return target;
        if (answer != button::kNo) return std::nullopt;
        start = target;
    }
}

bool InstallPortableCopy(QWidget* parent, const std::filesystem::path& target_folder,
                         const PortableSources& sources) {
    // Gives the folder one form, normalized and with a trailing separator:
    // "/media/stick/ZEVO/ReDiZi" becomes "/media/stick/ZEVO/ReDiZi/". Appending "" to a path adds
    // just the separator.
    std::filesystem::path target = target_folder.lexically_normal();
    if (!target.native().ends_with('/')) target /= "";
    std::error_code error;
    // The folder is made with all its parents. If that fails, the error code is reported and
    // nothing is copied.
    std::filesystem::create_directories(target, error);
    if (error) {
        show(parent, "Error Creating Directory. " + error_code_line(error),
             runtime::MessageIcon::Error, button::kOk);
        return false;
    }
    // Lives until the function returns. The copy helpers hide it and show it again around each
    // message they display.
    runtime::BusyCursor busy;
    // Another name of the program folder (a link, "/.") is still the program folder:
    // copying its files over themselves is what must never happen.
    if (!same_folder(target, sources.program_folder) &&
        !copy_program(parent, target, sources, busy))
        return false;
    // The files of the settings and documents folders go straight into the target, not into
    // subfolders. A folder is skipped when it is unset, when it is the program folder (already
    // handled by copy_program) or when it is the target itself.
    for (const std::filesystem::path& folder :
         {sources.settings_folder, sources.documents_folder}) {
        if (folder.empty() || same_folder(folder, sources.program_folder) ||
            same_folder(folder, target))
            continue;
        if (!copy_folder(parent, folder, target, busy)) return false;
    }
    // Only reached when no copy step was ended by the user, so the configuration is written after
    // all the files are in place.
    error = write_portable_configuration(target);
    // Hidden before the closing message, whether it reports success or failure.
    busy.hide();
    if (error) {
        show(parent,
             "Error writing file:  " + std::string(kConfigurationFileName) + " " +
                 error_code_line(error),
             runtime::MessageIcon::Warning, button::kOk);
        return false;
    }
    show(parent, "Program installed. " + path_text(target), runtime::MessageIcon::Information,
         button::kOk);
    return true;
}

// InstallPortableCopy's result is not needed here, because every outcome has already been reported
// to the user.
void MakePortableCopy(QWidget* parent, const PortableSources& sources,
                      const std::vector<utility::Drive>& drives,
                      const std::filesystem::path& home) {
    if (const std::optional<std::filesystem::path> target =
            ChoosePortableTarget(parent, drives, home))
        InstallPortableCopy(parent, *target, sources);
}

}  // namespace dialogs
