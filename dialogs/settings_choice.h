// What the settings window edits besides the board, as it shows it.
#pragma once

#include <string>

namespace dialogs {

struct SettingsChoice {
    int language = 2;  // language number
    std::string background{"~blue.gif"};
    int line_thickness = 1;  // 1-5
    int mouse_wheel = 3;     // 1 colour, 2 value, 3 both
    bool set_puzzle_caption = false;
    bool show_filename = true;
    int max_print_pages = 1;  // 1-100

    bool operator==(const SettingsChoice&) const = default;
};

}  // namespace dialogs
