/*
 * Fills the settings window's choice from the caller's values and the settings file, then stores
 * the user's choice after OK. Reading applies the corrections of the settings_keys readers and
 * repairs ShowFilename. Writing stores each key from the choice, and CurLanguage is stored in the
 * language module's form.
 */
#include "app/settings_window_keys.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/settings_keys.h"
#include "utility/ascii_case.h"

namespace app {

namespace {

constexpr std::string_view kOptions = "Options";

bool any_of_names(std::string_view value, std::initializer_list<std::string_view> names) {
    return std::ranges::any_of(names, [value](std::string_view name) {
        return utility::equal_ignoring_ascii_case(value, name);
    });
}

const char* on_off(bool on) {
    return on ? "On" : "Off";
}

}  // namespace

bool show_filename_choice(std::string_view value) {
    // Only "off" and "0" read as off. An empty value reads as on.
    return !any_of_names(value, {"off", "0"});
}

dialogs::SettingsChoice read_settings_choice(utility::Profile& settings, int language,
                                             std::string_view background, int mouse_wheel) {
    dialogs::SettingsChoice choice;
    choice.language = language;
    choice.background = background;
    choice.mouse_wheel = mouse_wheel;
    // The dialog offers at most 5, so a stored 8 shows as 5. The stored value stays unchanged
    // until OK.
    choice.line_thickness = std::min(read_line_thickness(settings), 5);
    choice.set_puzzle_caption = asks_for_puzzle_caption(settings);
    // The "-1" default is not in the list below, so a missing key is written as "On".
    const std::string show_filename = settings.read_text(kOptions, "ShowFilename", "-1");
    choice.show_filename = show_filename_choice(show_filename);
    if (!any_of_names(show_filename, {"on", "1", "yes", "true", "off", "0"}))
        settings.write(kOptions, "ShowFilename", "On");
    choice.max_print_pages = read_max_print_pages(settings);
    return choice;
}

void write_settings_choice(utility::Profile& settings, const dialogs::SettingsChoice& choice,
                           const dialogs::LanguageModule& language) {
    settings.write(kOptions, "CurLanguage", language.CurLanguage(choice.language));
    settings.write(kOptions, "MouseWheel", std::to_string(choice.mouse_wheel));
    settings.write("Settings", "Background", choice.background);
    settings.write(kOptions, "LineThickness", std::to_string(choice.line_thickness));
    settings.write(kOptions, "SetPuzzleCaption", on_off(choice.set_puzzle_caption));
    settings.write(kOptions, "ShowFilename", on_off(choice.show_filename));
    // An out-of-range page count is skipped, which keeps the value already stored.
    if (choice.max_print_pages >= 1 && choice.max_print_pages <= 100)
        settings.write(kOptions, "MaxPrintPages", std::to_string(choice.max_print_pages));
}

}  // namespace app
