// libFuzzer target for the administrator's configuration file: the input is
// "ReDiZi.cfg" in a program folder that holds a few puzzle and action files.
// The play list and the actions read from it must run out: moving on ends
// after the entries, and timer and cell actions stop firing once their
// trigger lies beyond the elapsed time or the filled cells.

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/play_action_reader.h"
#include "app/play_actions.h"
#include "app/play_list.h"
#include "app/program_names.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

void write(const std::filesystem::path& file, const char* data, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(data, static_cast<std::streamsize>(size));
}

const std::filesystem::path& own_folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("redizi-fuzz-" + std::to_string(::getpid()));
    return folder;
}

// A program folder of this process's own, made once and removed at the end.
const std::filesystem::path& program_folder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path made = own_folder() / "";
        std::filesystem::create_directories(made / "DOCS");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(own_folder(), ignored);
        });
        for (const char* name : {"a.sdk", "b.txt", "DOCS/a.txt", "DOCS/b.htm", "viewer"})
            write(made / name, "x", 1);
        return made;
    }();
    return folder;
}

// Fires every action due at `value` and requires the firing to stop.
template <typename Take>
void fire_all(Take take) {
    for (int fired = 0; take(); ++fired) require(fired <= app::kMaxActionSections);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = program_folder();
    const std::filesystem::path file = folder / app::kConfigurationFileName;
    write(file, reinterpret_cast<const char*>(data), size);

    app::PlayList list(file, folder);
    require(list.current() >= -1 && list.current() <= static_cast<int>(list.entries().size()));
    std::size_t moves = 0;
    while (list.active() && list.move_on()) require(++moves <= list.entries().size());

    app::PlayActions actions;
    actions.assign(app::read_play_actions(folder), {30, 40, 12000});
    for (const std::int64_t elapsed : {std::int64_t{0}, std::int64_t{6001}, std::int64_t{1} << 40})
        fire_all([&] { return actions.take_due_timer(elapsed).has_value(); });
    for (int filled = 30; filled <= 81; ++filled)
        fire_all([&] { return actions.take_due_cell(filled).has_value(); });
    return 0;
}
