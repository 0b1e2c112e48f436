// What the command line asks of a run: play list, language, a puzzle file to
// open, or a batch of generated puzzles written to a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

// Widths of the fields that receive file names; a longer name is refused
// where the file is used, never cut to a different name.
inline constexpr std::size_t kPathWidth = 259;
inline constexpr std::size_t kLanguageWidth = 23;
inline constexpr std::size_t kLevelWidth = 3;
inline constexpr std::size_t kSymmetricWidth = 4;
inline constexpr std::size_t kTimeLimitWidth = 5;

// The seconds a batch puzzle may take: /timelimit: accepts these.
inline constexpr std::int32_t kShortestTimeLimit = 1;
inline constexpr std::int32_t kLongestTimeLimit = 3600;

inline constexpr std::string_view kDefaultPlayList = "ReDiZi.cfg";
// The text format every batch writes unless a template is named.
inline constexpr std::string_view kTextTemplate = "txt";
// The format of a batch written as one PDF book.
inline constexpr std::string_view kBookFormat = "pdf";

// A command line the program refuses before it writes anything.
struct StartError {
    std::string text;
    bool with_usage = false;  // the usage text belongs after it
};

struct StartOptions {
    std::filesystem::path program_folder;  // ends in "/"
    std::string play_list;                 // as given; made absolute at start-up
    std::string language;
    std::int32_t batch_count = 0;  // 0 = no batch; -1 = silent check of the output file
    std::string output_file;       // the batch's output file, else the puzzle file to open
    std::string template_name;     // a format name ("txt", "htm", ...) or a template path
    std::string level;             // "*", "1".."9" or "17".."50"
    std::int32_t symmetry = 1;     // 1 symmetric, 0 asymmetric, -1 random per puzzle
    std::int32_t time_limit = 0;   // seconds per batch puzzle; 0 = the settings' value
    std::string paper;             // a book's paper: "a4", "letter", or empty
    bool tidy_up = false;          // the argument "did": remove files an upgrade replaced
    std::optional<StartError> error;
};

// How the program is started, for a command line it refuses.
std::string start_usage_text();

// The value of a whole number in `text` (blanks around it allowed, an optional
// sign); 0 for anything else, including a number that overflows 32 bits.
std::int32_t read_whole_number(std::string_view text);

// The level rules: `value` is the /level: text; returns the level text and
// sets `symmetry` when a prefix or a two-digit level asks for it.
std::string batch_level(std::string_view value, std::int32_t& symmetry);

// The papers a book batch prints on: the locale's unless a switch or the
// settings name one.
inline constexpr std::string_view kPaperA4 = "a4";
inline constexpr std::string_view kPaperLetter = "letter";
bool is_paper_name(std::string_view name);

// Whether `name` is one of the built-in formats a template may name ("htm").
bool is_format_name(std::string_view name);

// Reads the options from the process's arguments (argv[0] first).
// `working_folder` makes a relative start-up file absolute, since the program
// then changes to its own folder. A batch whose output file switch has no
// value, whose template file does not exist, whose level can never be
// generated or whose time limit is no number of seconds in range gets an
// `error` and no count.
StartOptions parse_start_options(std::span<const char* const> arguments,
                                 const std::filesystem::path& program_folder,
                                 const std::filesystem::path& working_folder);

}  // namespace app
