// The redizi program: takes the instance lock, reads the command line and
// settles the settings, then runs the main window (a batch run too runs
// inside it; without a display it runs on the offscreen platform).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

#include "app/program_names.h"
#include "app/startup.h"
#include "app/window/window_program.h"
#include "runtime/platform_choice.h"
#include "utility/instance_lock.h"
#include "utility/program_files.h"
#include "utility/special_folders.h"

namespace {

// The habits of a Linux command, asked for as the only argument.
std::optional<int> answer_information_request(int argc, char** argv) {
    if (argc != 2) return std::nullopt;
    const std::string_view argument = argv[1];
    if (argument == "--help" || argument == "-h") {
        std::fputs(app::start_usage_text().c_str(), stdout);
        return 0;
    }
    if (argument == "--version") {
        std::puts("redizi " REDIZI_VERSION);
        return 0;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    if (const std::optional<int> status = answer_information_request(argc, argv)) return *status;
    const utility::InstanceLock lock(utility::runtime_folder(), app::kInstanceLockName);
    const std::optional<std::filesystem::path> own_folder = utility::own_program_folder();
    if (!own_folder) {
        std::fputs("ReDiZi: cannot find the program's own folder\n", stderr);
        return 1;
    }
    // Installed, what ships with the program (templates, help pages, language
    // files) lies in share/redizi/, which then plays the program folder.
    const std::filesystem::path program_folder = utility::companion_folder(
        *own_folder, REDIZI_RESOURCES_FROM_PROGRAM,
        {app::kConfigurationFileName, app::kTemplateFolderName, app::kHelpFolderName});
    std::error_code error;
    const std::filesystem::path working_folder = std::filesystem::current_path(error);
    // Relative names on the command line are taken from the program folder,
    // unless that is the shared folder of an installed program, which is
    // nobody's to write in: there they stay with the folder the run began in.
    if (program_folder == *own_folder && ::chdir(program_folder.c_str()) != 0)
        std::fputs("ReDiZi: cannot change to the program folder\n", stderr);
    runtime::select_offscreen_without_display();

    const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
    app::StartOptions options = app::parse_start_options(arguments, program_folder, working_folder);
    // Refused before the settings are touched: such a run writes nothing.
    if (options.error) {
        std::fprintf(stderr, "ReDiZi: %s\n", options.error->text.c_str());
        if (options.error->with_usage)
            std::fprintf(stderr, "\n%s", app::start_usage_text().c_str());
        return 2;
    }
    app::StartedProgram program = app::start_program(std::move(options), program_folder,
                                                     app::user_folders_from_environment());
    return app::window::run_window_program(argc, argv, program, started);
}
