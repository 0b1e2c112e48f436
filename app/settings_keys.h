// The keys of the settings file with their defaults, ranges and write-backs.
// Settings are never cached: each reader goes to the file when it is called,
// and a key "written at start" is written back when missing or out of range,
// so that the file always shows the value in use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "utility/profile.h"

namespace app {

inline constexpr std::string_view kDefaultFontFace = "MS Sans Serif";
inline constexpr std::size_t kFontFaceWidth = 31;

// The settings every window uses, loaded once at start-up.
struct GlobalSettings {
    std::string language;  // CurLanguage as stored: a number 1-3 or a lower-case name; may be empty
    bool show_tips = true;
    std::int32_t tip_seconds = 10;  // 1..600
    std::string show_filename = "On";
    std::int32_t mouse_wheel = 3;  // 1 highlight, 2 value, 3 both
    std::string background = "~blue.gif";
    // Colours of list controls: always the system's.
    std::int32_t list_fill = -1, list_text = -1, list_selected_fill = -1, list_selected_text = -1;
    std::string font_face{kDefaultFontFace};
    std::int32_t font_size = 8;
    std::int32_t font_colour = -1;  // -1 = the system's

    // Tooltip time as the program sets it, in hundredths of a second.
    std::int32_t tip_hundredths() const { return tip_seconds * 100; }
};

// Reads the global settings in their fixed order, writing back what the
// table asks for.
GlobalSettings load_global_settings(utility::Profile& settings);

// A stored number as the profile functions of the system read it: leading
// blanks, an optional sign and the digits up to the first other character,
// saturated to 32 bits; 0 when there are no digits.
std::int32_t profile_number(std::string_view text);

// The caption shows the file name only for "on" (any case).
bool shows_file_name(std::string_view show_filename);

// Keys the main window reads when it opens and writes when it closes.
std::int32_t read_last_gen(const utility::Profile& settings);  // 1..7, else 3
void write_last_gen(utility::Profile& settings, std::int32_t level);
bool marks_original_givens(const utility::Profile& settings);        // MarkOrig other than "0"
std::int32_t read_max_undo(const utility::Profile& settings);        // clamped to 10..1000
std::int32_t read_line_thickness(const utility::Profile& settings);  // 1 or more
// BookPaper: "a4" or "letter" (any case), else empty.
std::string read_book_paper(const utility::Profile& settings);

// GenerateTimeLimit: the seconds a batch puzzle may take, 1..3600, else 10.
std::int32_t read_generate_time_limit(const utility::Profile& settings);
// Whether saving asks for a caption; an unknown value is written back as "Off".
bool asks_for_puzzle_caption(utility::Profile& settings);
bool offers_write_protect(const utility::Profile& settings);    // ExtSetPuzzleCaption "WP"
std::int32_t read_max_print_pages(utility::Profile& settings);  // 1..100, else 1 written back
// One of ".", "-", "0", "txt", "htm", "php" or empty.
std::string read_copy_format(const utility::Profile& settings);
bool preview_opens_maximized(utility::Profile& settings);  // "Yes" written when empty
// Whether the window was maximised at the last clean close; resets the mark.
bool take_maximized_at_close(utility::Profile& settings);

}  // namespace app
