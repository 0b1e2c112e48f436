// hoister: points the machine-wide "App Paths" entry of the main program at the
// folder hoister itself runs from (an installed hoister: the program's bin/
// folder) when the program was moved there, then starts
// the main program. Run it through sudo or pkexec so the entry can be written;
// the program is started as the user who asked, and only when a display is
// named: pkexec clears DISPLAY and WAYLAND_DISPLAY, and a program started
// without them would run unseen for ever.
//
// Exit status: 0 done (the program started if present), 131 no "Path" entry.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "utility/detached_start.h"
#include "utility/display_presence.h"
#include "utility/launch_user.h"
#include "utility/program_files.h"
#include "utility/registry_store.h"

namespace {

constexpr int kNoAppPathsEntry = 131;
constexpr const char* kMainProgram = "redizi";
constexpr const char* kMainProgramEntry = "ReDiZi.exe";
constexpr const char* kPathValue = "Path";

void report(const std::string& message) {
    std::fprintf(stderr, "hoister: %s\n", message.c_str());
}

void start_main_program(const std::filesystem::path& program) {
    const utility::LaunchUser user = utility::launch_user();
    if (user.as == utility::LaunchAs::unknown) {
        report("not starting " + program.string() +
               " as root: the invoking user is unknown (run through sudo or pkexec)");
        return;
    }
    if (!utility::display_named()) {
        report(program.string() +
               " was not started: no display is known (DISPLAY and WAYLAND_DISPLAY are unset, "
               "as pkexec leaves them; sudo keeps DISPLAY)");
        return;
    }
    utility::StartRequest request{program, {}, std::nullopt};
    if (user.as == utility::LaunchAs::invoking_user) request.run_as = user.account;
    if (const std::error_code error = utility::start_detached(request))
        report("cannot start " + program.string() + ": " + error.message());
}

}  // namespace

int main() {
    utility::RegistryStore hive(utility::machine_hive_path());
    const std::string entry = utility::app_paths_key(kMainProgramEntry);
    const std::optional<std::string> recorded = hive.read_value(entry, kPathValue);
    if (!recorded || recorded->empty()) return kNoAppPathsEntry;

    const std::optional<std::filesystem::path> own_folder = utility::own_program_folder();
    if (!own_folder) {
        report("cannot tell which folder hoister runs from");
        return 0;
    }
    // Installed, hoister is a helper under libexec/ and the program is in bin/.
    const std::filesystem::path program_folder =
        utility::companion_folder(*own_folder, REDIZI_PROGRAM_FROM_HOISTER, {kMainProgram});
    const std::optional<std::filesystem::path> program =
        utility::find_executable(program_folder, kMainProgram);
    if (program && !utility::find_executable(*recorded, kMainProgram)) {
        const std::string folder = utility::folder_without_separator(program_folder);
        if (const std::error_code error = hive.write_value(entry, kPathValue, folder))
            report("cannot set " + entry + " Path to " + folder + " in " + hive.hive().string() +
                   ": " + error.message());
    }
    if (program) start_main_program(*program);
    return 0;
}
