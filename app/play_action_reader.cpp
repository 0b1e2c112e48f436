/*
 * Reads the configuration file in the program folder into an unsorted list of play actions.
 * read_play_actions first resolves the documents folder, then reads the Execute defaults and
 * counts. It builds one Completed action, plus one action for each Timer_n and Cell_n section
 * whose count is positive and whose file is found. Each file is looked for in the documents folder
 * before the program folder. Each section's Continue, OpenWith and WaitOnRun values fall back to
 * the Execute defaults. The Configuration value is built once and passed by reference to every
 * helper.
 */
#include "app/play_action_reader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "app/program_names.h"
#include "app/settings_keys.h"
#include "utility/ascii_case.h"
#include "utility/profile.h"

namespace app {

namespace {

constexpr std::string_view kNoDocuments = "-";
constexpr std::string_view kDefaultDocuments = "DOCS/";
constexpr std::string_view kDefaultFile = "default";
constexpr std::string_view kTimerPrefix = "timer_";
constexpr std::string_view kCellPrefix = "cell_";

// Only blanks are stripped; tabs and other white space stay part of the value.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           utility::equal_ignoring_ascii_case(text.substr(0, prefix.size()), prefix);
}

// Any filesystem error is swallowed and reads as no file.
bool is_file(const std::filesystem::path& path) {
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

// What the configuration says, with the places its names are relative to.
struct Configuration {
    utility::Profile file;
    std::filesystem::path program_folder;
    std::string documents;  // ends in "/"

    // The fallback is text, so a missing key is parsed by profile_number the same way as a written
    // one.
    int number(std::string_view section, std::string_view key, std::string_view fallback) const {
        return profile_number(file.read_text(section, key, fallback));
    }

    // A name relative to the program folder, where the program runs.
    std::filesystem::path full_path(std::string_view name) const {
        const std::filesystem::path path{std::string(name)};
        return path.is_absolute() ? path : program_folder / path;
    }

    // The documents folder's file first, then the name itself.
    std::optional<std::string> action_file(std::string_view name) const {
        // An empty name finds nothing, so a section with neither an Open value nor a default file
        // gets no action.
        if (name.empty()) return std::nullopt;
        // Joined as text: an absolute name must not replace the folder.
        const std::filesystem::path in_documents{documents + std::string(name)};
        // Example: with documents "/opt/r/DOCS/" and program folder "/opt/r/", the name "a.pdf" is
        // tried as "/opt/r/DOCS/a.pdf" first, then as "/opt/r/a.pdf".
        if (is_file(in_documents)) return in_documents.string();
        const std::filesystem::path itself = full_path(name);
        if (is_file(itself)) return itself.string();
        return std::nullopt;
    }

    // A program that does not exist is no program.
    std::string existing_program(std::string_view name) const {
        const std::string_view program = trimmed(name);
        // An empty result is what PlayAction treats as the desktop's choice; a program that is
        // found comes back as its full path.
        if (program.empty() || !is_file(full_path(program))) return {};
        return full_path(program).string();
    }
};

std::optional<std::string> document_folder(const utility::Profile& file,
                                           const std::filesystem::path& program_folder) {
    const std::optional<std::string> value = file.find("Settings", "DocumentPath");
    // A missing DocumentPath, or one reading "-", makes read_play_actions return no actions at
    // all.
    if (!value || trimmed(*value) == kNoDocuments) return std::nullopt;
    const std::string_view path = trimmed(*value);
    // An empty value means the DOCS folder beside the program.
    if (path.empty()) return (program_folder / kDefaultDocuments).string();
    const std::filesystem::path folder{std::string(path)};
    // Appending an empty component adds the trailing "/" that the text join in action_file relies
    // on; "docs" under "/opt/r/" gives "/opt/r/docs/".
    return ((folder.is_absolute() ? folder : program_folder / folder) / "").string();
}

std::vector<PlayActionKey> read_links(std::string_view text) {
    std::vector<PlayActionKey> links;
    // Only the first kLinkWidth characters are looked at, and at most kMaxPlayActionLinks keys are
    // kept.
    text = text.substr(0, kLinkWidth);
    while (!text.empty() && links.size() < kMaxPlayActionLinks) {
        const std::size_t comma = text.find(',');
        const std::string_view item = trimmed(text.substr(0, comma));
        // The last item has no comma after it, so the remaining text empties and the loop ends.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        PlayActionKey key;
        if (starts_with_ignoring_case(item, kTimerPrefix)) {
            key = {PlayActionKind::Timer, profile_number(item.substr(kTimerPrefix.size()))};
        } else if (starts_with_ignoring_case(item, kCellPrefix)) {
            key = {PlayActionKind::Cell, profile_number(item.substr(kCellPrefix.size()))};
        }
        // An item with neither prefix keeps the default key, whose number 0 drops it, as does any
        // number below 1; "Timer_2, cell_5, foo" yields Timer 2 and Cell 5.
        if (key.number >= 1) links.push_back(key);
    }
    return links;
}

struct Defaults {
    std::string open_with;
    int wait = 0;
};

// Continue, OpenWith, WaitOnRun and Link of the action's section.
void read_options(const Configuration& configuration, std::string_view section,
                  const Defaults& defaults, PlayAction& action) {
    const utility::Profile& file = configuration.file;
    // Continue becomes repeats: 1 by default, and 0 or less means without limit.
    action.repeats = configuration.number(section, "Continue", "1");
    // The section's OpenWith falls back to the Execute program, and either one must exist on disk
    // or it becomes empty.
    action.open_with =
        configuration.existing_program(file.read_text(section, "OpenWith", defaults.open_with));
    action.wait = configuration.number(section, "WaitOnRun", std::to_string(defaults.wait));
    action.links = read_links(file.read_text(section, "Link"));
}

// The section's file: its Open value, or the default file for an empty or
// "default" one.
std::optional<std::string> section_file(const Configuration& configuration,
                                        std::string_view section, std::string_view default_file) {
    // For Completed the default file is empty, so that action needs an Open value of its own.
    std::string name(trimmed(configuration.file.read_text(section, "Open")));
    if (name.empty() || utility::equal_ignoring_ascii_case(name, kDefaultFile))
        name = trimmed(default_file);
    return configuration.action_file(name);
}

// Timer_n (its minutes) or Cell_n (its count of cells).
std::optional<PlayAction> counted_action(const Configuration& configuration,
                                         const Defaults& defaults, PlayActionKind kind, int number,
                                         std::string_view default_file) {
    const bool timer = kind == PlayActionKind::Timer;
    const std::string section = (timer ? "Timer_" : "Cell_") + std::to_string(number);
    const std::int64_t count = configuration.number(section, timer ? "Timer" : "Count", "0");
    // A step below 0 would never move the trigger past the count: such an
    // action is left out like one of 0.
    if (count <= 0) return std::nullopt;
    const std::optional<std::string> file = section_file(configuration, section, default_file);
    if (!file) return std::nullopt;
    PlayAction action;
    action.kind = kind;
    action.number = number;
    // Example: Timer 5 gives a step of 30000 hundredths and a next_trigger of 30001; Cell 4 gives
    // step 4 and next_trigger 4, which rebase later moves to the givens plus 4.
    action.step = timer ? count * kCentisecondsPerMinute : count;
    // A timer fires once its time has passed.
    action.next_trigger = timer ? action.step + 1 : action.step;
    action.file = *file;
    read_options(configuration, section, defaults, action);
    return action;
}

}  // namespace

std::vector<PlayAction> read_play_actions(const std::filesystem::path& program_folder) {
    utility::Profile file(program_folder / kConfigurationFileName);
    std::error_code ignored;
    // Without a configuration file there are no actions.
    if (!std::filesystem::is_regular_file(file.file(), ignored)) return {};
    const std::optional<std::string> documents = document_folder(file, program_folder);
    if (!documents) return {};
    // The profile is moved into the Configuration, so from here on it is read only through cfg.
    const Configuration configuration{std::move(file), program_folder, *documents};
    const utility::Profile& cfg = configuration.file;

    Defaults defaults;
    defaults.open_with = configuration.existing_program(cfg.read_text("Execute", "OpenWith"));
    defaults.wait = configuration.number("Execute", "WaitOnRun", "0");
    // Counts outside 0..kMaxActionSections are clamped, so at most 255 sections of each kind are
    // looked at.
    const int timers =
        std::clamp(configuration.number("Execute", "Timers", "0"), 0, kMaxActionSections);
    const int cells =
        std::clamp(configuration.number("Execute", "Cells", "0"), 0, kMaxActionSections);
    const std::string default_timer_file = cfg.read_text("Execute", "DefOpenTimer");
    const std::string default_cell_file = cfg.read_text("Execute", "DefOpenCell");

    std::vector<PlayAction> actions;
    // At most one Completed action exists, and it comes first; it gets no default file.
    if (const auto completed = section_file(configuration, "Completed", {})) {
        PlayAction action;
        action.kind = PlayActionKind::Completion;
        action.file = *completed;
        read_options(configuration, "Completed", defaults, action);
        actions.push_back(std::move(action));
    }
    // Numbers are visited in order and gaps are skipped; each action keeps its section number,
    // which Link keys refer to.
    for (int n = 1; n <= timers; ++n)
        if (auto action = counted_action(configuration, defaults, PlayActionKind::Timer, n,
                                         default_timer_file))
            actions.push_back(std::move(*action));
    for (int n = 1; n <= cells; ++n)
        if (auto action =
                counted_action(configuration, defaults, PlayActionKind::Cell, n, default_cell_file))
            actions.push_back(std::move(*action));
    return actions;
}

}  // namespace app
