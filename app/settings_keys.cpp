/*
 * Reads and writes the program's settings keys through utility::Profile, going to the file on
 * every call. The helpers in the anonymous namespace turn stored text into numbers with
 * profile_number. They then pick between the stored value and a fallback, and decide whether that
 * fallback is written back. load_global_settings reads the start-up keys in a fixed order. The
 * other public readers serve single windows. Several of them also write: asks_for_puzzle_caption,
 * read_max_print_pages, preview_opens_maximized and take_maximized_at_close.
 */
#include "app/settings_keys.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "app/start_options.h"
#include "utility/ascii_case.h"

namespace app {

namespace {

constexpr std::string_view kOptions = "Options";
constexpr std::string_view kSettings = "Settings";

bool is_one_of(std::string_view value, std::initializer_list<std::string_view> names) {
    return std::ranges::any_of(names, [value](std::string_view name) {
        return utility::equal_ignoring_ascii_case(value, name);
    });
}

// Gives nullopt only when find gives no text. A present value with no digits reads as 0, so
// "ShowTip=abc" counts as a stored 0 rather than a missing key.
std::optional<std::int32_t> stored_number(const utility::Profile& settings,
                                          std::string_view section, std::string_view key) {
    const std::optional<std::string> text = settings.find(section, key);
    if (!text) return std::nullopt;
    return profile_number(*text);
}

std::int32_t number_or(const utility::Profile& settings, std::string_view section,
                       std::string_view key, std::int32_t fallback) {
    return stored_number(settings, section, key).value_or(fallback);
}

// The key's value when it lies in [low, high]; otherwise `fallback`, written back.
std::int32_t number_in_range_or_default(utility::Profile& settings, std::string_view key,
                                        std::int32_t low, std::int32_t high,
                                        std::int32_t fallback) {
    const std::optional<std::int32_t> stored = stored_number(settings, kOptions, key);
    // MouseWheel=7 lies outside 1..3, so "3" is written and 3 returned. A missing key is written
    // the same way. ShowTip=abc reads as 0, which is in range, so it turns tips off without any
    // write.
    if (stored && *stored >= low && *stored <= high) return *stored;
    settings.write(kOptions, key, std::to_string(fallback));
    return fallback;
}

std::string text_written_when_missing(utility::Profile& settings, std::string_view section,
                                      std::string_view key, std::string_view fallback) {
    // Only a key that find does not give is written. A stored empty text is returned as it is.
    if (std::optional<std::string> text = settings.find(section, key)) return *text;
    settings.write(section, key, fallback);
    return std::string(fallback);
}

std::int32_t read_tip_seconds(utility::Profile& settings) {
    constexpr std::int32_t kLow = 1, kHigh = 600;
    const std::optional<std::int32_t> stored = stored_number(settings, kOptions, "TipDisplay");
    // Traced: a missing key gives 10 and writes "10". A value of 0 clamps to 1 and writes "1". A
    // value of 900 clamps to 600 and writes "600". A stored 45 is returned with no write.
    const std::int32_t seconds = std::clamp(stored.value_or(10), kLow, kHigh);
    if (!stored || *stored != seconds)
        settings.write(kOptions, "TipDisplay", std::to_string(seconds));
    return seconds;
}

void read_font(utility::Profile& settings, GlobalSettings& global) {
    std::string face = settings.read_text(kOptions, "FontFace");
    // The face is cut to kFontFaceWidth bytes. The cut is not written back; only an empty face is
    // replaced and stored.
    face.resize(std::min(face.size(), kFontFaceWidth));
    std::int32_t size = number_or(settings, kOptions, "FontSize", 8);
    // A FontSize below 6 becomes 8. This includes a non-number, which reads as 0.
    const bool size_too_small = size < 6;
    if (size_too_small) size = 8;
    const bool face_missing = face.empty();
    if (face_missing) {
        face = kDefaultFontFace;
        settings.write(kOptions, "FontFace", face);
    }
    // FontSize is written only when the size or the face was repaired. A missing FontSize beside a
    // stored face gives 8 without being written.
    if (size_too_small || face_missing) settings.write(kOptions, "FontSize", std::to_string(size));
    global.font_face = face;
    global.font_size = size;
    // FontColor is never written back. A missing key means -1.
    global.font_colour = number_or(settings, kOptions, "FontColor", -1);
}

}  // namespace

// Traced: "  -12x" skips the blanks, reads the sign, stops at 'x' and gives -12. With no digits it
// gives 0.
std::int32_t profile_number(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The limit is one above the largest int32, so "-99999999999" saturates to -2147483648.
    // "99999999999" is cut one lower, to 2147483647.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        // Taking the minimum at every digit keeps the 64-bit value from overflowing on long digit
        // runs.
        value = std::min(value * 10 + (c - '0'), kLimit);
    }
    if (negative) return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(std::min(value, kLimit - 1));
}

bool shows_file_name(std::string_view show_filename) {
    return utility::equal_ignoring_ascii_case(show_filename, "on");
}

GlobalSettings load_global_settings(utility::Profile& settings) {
    GlobalSettings global;
    global.language = settings.read_text(kOptions, "CurLanguage");
    global.show_tips = number_in_range_or_default(settings, "ShowTip", 0, 1, 1) == 1;
    global.tip_seconds = read_tip_seconds(settings);
    global.show_filename = text_written_when_missing(settings, kOptions, "ShowFilename", "On");
    global.mouse_wheel = number_in_range_or_default(settings, "MouseWheel", 1, 3, 3);
    // Background is read with its default and is never written back here.
    global.background = settings.read_text(kSettings, "Background", "~blue.gif");
    read_font(settings, global);
    return global;
}

std::int32_t read_last_gen(const utility::Profile& settings) {
    const std::int32_t level = number_or(settings, kOptions, "LastGen", 3);
    // A LastGen outside 1..7, a non-number included, gives 3 without writing.
    return level >= 1 && level <= 7 ? level : 3;
}

void write_last_gen(utility::Profile& settings, std::int32_t level) {
    settings.write(kOptions, "LastGen", std::to_string(level));
}

bool marks_original_givens(const utility::Profile& settings) {
    // A missing key reads as "-", so the givens are marked. Only the exact text "0" turns marking
    // off.
    return settings.read_text(kOptions, "MarkOrig", "-") != "0";
}

std::int32_t read_max_undo(const utility::Profile& settings) {
    // MaxUndo=5 gives 10 and MaxUndo=5000 gives 1000. Neither is written back.
    return std::clamp(number_or(settings, kOptions, "MaxUndo", 100), 10, 1000);
}

std::int32_t read_line_thickness(const utility::Profile& settings) {
    const std::int32_t thickness = number_or(settings, kOptions, "LineThickness", 1);
    // Zero, a negative value or a non-number gives 1.
    return thickness > 0 ? thickness : 1;
}

std::string read_book_paper(const utility::Profile& settings) {
    std::string paper = settings.read_text(kOptions, "BookPaper", "");
    for (char& c : paper) c = utility::ascii_lower(c);
    // The text is lower-cased first, so "A4" is returned as "a4" when is_paper_name accepts it.
    return is_paper_name(paper) ? paper : std::string{};
}

std::int32_t read_generate_time_limit(const utility::Profile& settings) {
    constexpr std::int32_t kDefault = 10;
    const std::int32_t seconds = number_or(settings, kOptions, "GenerateTimeLimit", kDefault);
    // An out-of-range value falls back to 10 and is not written.
    return seconds >= kShortestTimeLimit && seconds <= kLongestTimeLimit ? seconds : kDefault;
}

bool asks_for_puzzle_caption(utility::Profile& settings) {
    // The "-1" default makes a missing key fall through to the write-back below, so it is stored
    // as "Off".
    const std::string value = settings.read_text(kOptions, "SetPuzzleCaption", "-1");
    if (is_one_of(value, {"on", "1", "yes", "true"})) return true;
    // "off" in any case is left as stored. A value such as "no" or "0" is rewritten as "Off".
    if (!utility::equal_ignoring_ascii_case(value, "off"))
        settings.write(kOptions, "SetPuzzleCaption", "Off");
    return false;
}

bool offers_write_protect(const utility::Profile& settings) {
    // The read has no default, so a missing key is not "WP" and gives false.
    return utility::equal_ignoring_ascii_case(settings.read_text(kOptions, "ExtSetPuzzleCaption"),
                                              "WP");
}

std::int32_t read_max_print_pages(utility::Profile& settings) {
    const std::optional<std::int32_t> stored = stored_number(settings, kOptions, "MaxPrintPages");
    // A missing key gives 1 without writing. A present value of 0, a non-number or 150 is
    // rewritten as "1".
    if (!stored) return 1;
    if (*stored >= 1 && *stored <= 100) return *stored;
    settings.write(kOptions, "MaxPrintPages", "1");
    return 1;
}

std::string read_copy_format(const utility::Profile& settings) {
    std::string format = settings.read_text(kSettings, "CopyFormat", "--");
    // The "--" default is not in the list, so a missing key gives empty. Matching ignores case and
    // returns the text as stored, for example "TXT".
    return is_one_of(format, {".", "-", "0", "txt", "htm", "php", ""}) ? format : std::string{};
}

bool preview_opens_maximized(utility::Profile& settings) {
    constexpr std::string_view kSection = "_PreviewWindow_";
    std::string maximize = settings.read_text(kSection, "Maximize");
    // Only an empty or missing value is replaced by "Yes". A stored "No" is kept and gives false.
    if (maximize.empty()) {
        maximize = "Yes";
        settings.write(kSection, "Maximize", maximize);
    }
    return utility::equal_ignoring_ascii_case(maximize, "Yes");
}

bool take_maximized_at_close(utility::Profile& settings) {
    constexpr std::string_view kSection = "REDIZI,mainwindow";
    if (!utility::equal_ignoring_ascii_case(settings.read_text(kSection, "Maximize"), "Yes"))
        return false;
    // The mark is reset to "No", so a second call gives false until "Yes" is written again.
    settings.write(kSection, "Maximize", "No");
    return true;
}

}  // namespace app
