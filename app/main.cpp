// The redizi program: takes the instance lock, reads the command line and
// settles the settings, then runs what the command line asks for.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>

#include "app/engine_generation.h"
#include "app/headless_batch.h"
#include "app/program_names.h"
#include "app/startup.h"
#include "runtime/platform_choice.h"
#include "utility/instance_lock.h"
#include "utility/program_files.h"
#include "utility/special_folders.h"

int main(int argc, char** argv) {
    const utility::InstanceLock lock(utility::runtime_folder(), app::kInstanceLockName);
    const std::optional<std::filesystem::path> program_folder = utility::own_program_folder();
    if (!program_folder) {
        std::fputs("ReDiZi: cannot find the program's own folder\n", stderr);
        return 1;
    }
    std::error_code error;
    const std::filesystem::path working_folder = std::filesystem::current_path(error);
    // Relative names on the command line are taken from the program folder.
    if (::chdir(program_folder->c_str()) != 0)
        std::fputs("ReDiZi: cannot change to the program folder\n", stderr);
    runtime::select_offscreen_without_display();

    const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
    app::StartedProgram program = app::start_program(arguments, *program_folder, working_folder,
                                                     app::user_folders_from_environment());
    if (program.options.batch_count < 1) {
        std::fputs("ReDiZi: nothing to do without a window; a batch run needs /count: and /file:\n",
                   stderr);
        return 0;
    }
    app::EngineGeneration generation(app::clock_seed());
    return app::run_headless_batch(
        program.options,
        [&generation](int level, bool symmetric) { return generation.generate(level, symmetric); },
        [&generation](std::int32_t low, std::int32_t high) {
            return generation.random_in(low, high);
        });
}
