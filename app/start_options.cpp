/*
 * Reads the process's arguments into StartOptions: the play list, the language, and either a batch
 * of generated puzzles or one puzzle file to open. Every switch is looked up with find_switch in
 * the command line that raw_command_line rebuilds, long form first, then short form. A nonzero
 * count makes read_batch_switches fill the output file, template, level, symmetry, time limit and
 * paper. Each of those can call refuse, which leaves an error and no batch. Without a count, the
 * first argument that is not a switch becomes the file to open. Relative names are resolved
 * against the working folder or the program folder.
 */
#include "app/start_options.h"

#include <array>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "app/switch_lookup.h"
#include "dialogs/folder_lookup.h"
#include "utility/ascii_case.h"

namespace app {

namespace {

// Every switch, long and short form; an argument that starts with none of
// them is a file.
constexpr std::array<std::string_view, 16> kSwitchNames = {
    "/playlist:", "/list:", "/language:", "/lng:", "/count:",     "/c:", "/file:",      "/f:",
    "/template:", "/t:",    "/level:",    "/l:",   "/symmetric:", "/s:", "/timelimit:", "/tl:"};

// After trailing blanks are cut, this argument is never taken as a file, but only an argument that
// matches it exactly sets tidy_up.
constexpr std::string_view kTidyUpArgument = "did";

// The long form's value, else the short form's.
std::string switch_value(std::string_view line, std::string_view long_name,
                         std::string_view short_name) {
    // find_switch returns the switch's own name when nothing follows its colon, so a bare "/file:"
    // is non-empty and beats "/f:x"; read_batch_switches relies on seeing that name.
    std::string value = find_switch(line, long_name);
    return value.empty() ? find_switch(line, short_name) : value;
}

std::string lower_case(std::string_view text) {
    std::string lower(text);
    // Only ASCII letters change; file extensions and format names are compared in this form.
    for (char& c : lower) c = utility::ascii_lower(c);
    return lower;
}

// Case is ignored after the first character, so "/COUNT:5" counts as a switch here and is never
// mistaken for a file.
bool is_switch(std::string_view argument) {
    for (const std::string_view name : kSwitchNames)
        if (starts_with_switch(argument, name)) return true;
    return false;
}

std::string without_trailing_blanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

// A template without a folder part lives in the program's template folder,
// whose name and files are matched regardless of case.
std::string template_path(std::string_view name, const std::filesystem::path& program_folder) {
    // A format name comes first, lowered ("HTM" gives "htm"); any name with a '/' is kept as
    // given; anything else is looked up in Template, so "Mine.tpl" finds "template/mine.tpl" in
    // any case, else becomes program_folder/Template/Mine.tpl.
    if (is_format_name(name)) return lower_case(name);
    if (name.find('/') != std::string_view::npos) return std::string(name);
    const std::filesystem::path folder = dialogs::find_ignoring_case(program_folder, "Template")
                                             .value_or(program_folder / "Template");
    return dialogs::find_ignoring_case(folder, name).value_or(folder / std::string(name));
}

std::string first_file_argument(std::span<const char* const> arguments,
                                const std::filesystem::path& working_folder) {
    // Index 0 is the program path; the first argument that qualifies wins and later ones are
    // ignored.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == nullptr) continue;
        const std::string argument = without_trailing_blanks(arguments[i]);
        if (argument.empty() || is_switch(argument) || argument == kTidyUpArgument) continue;
        const std::filesystem::path file(argument);
        // For example, "sub/../a.sdk" started from /home/u gives /home/u/a.sdk.
        return file.is_absolute() ? argument : (working_folder / file).lexically_normal().string();
    }
    return {};
}

// A template file that is not there, checked before any puzzle is made.
bool is_missing_template(const std::string& name, const std::filesystem::path& program_folder) {
    // Built-in formats are not files, so they are never missing.
    if (is_format_name(name)) return false;
    const std::filesystem::path file(name);
    std::error_code error;
    // The error_code overload reports false instead of throwing, so a template that cannot be
    // checked counts as missing.
    return !std::filesystem::is_regular_file(file.is_absolute() ? file : program_folder / file,
                                             error);
}

void refuse(StartOptions& options, std::string text, bool with_usage) {
    // The count and the output file are cleared together, so no batch runs after a refusal.
    options.batch_count = 0;
    options.output_file.clear();
    options.error = StartError{std::move(text), with_usage};
}

void read_batch_switches(std::string_view line, StartOptions& options) {
    // Without an output file no batch runs, whatever count was given.
    options.output_file = switch_value(line, "/file:", "/f:");
    if (options.output_file.empty()) {
        options.batch_count = 0;
        return;
    }
    // Nothing after the colon: the lookup gives the switch's own name, which
    // is no file name ("/file:.txt" would land in the root folder).
    if (options.output_file == "/file:" || options.output_file == "/f:") {
        // For example, "/f:" with nothing after it gives "/f: needs a file name" and the usage
        // text.
        refuse(options, options.output_file + " needs a file name", true);
        return;
    }
    const std::string given_template = switch_value(line, "/template:", "/t:");
    if (!given_template.empty()) {
        // The existence check runs only for a real batch (count 1 or more); the silent check with
        // count -1 skips it.
        options.template_name = template_path(given_template, options.program_folder);
        if (options.batch_count >= 1 &&
            is_missing_template(options.template_name, options.program_folder)) {
            refuse(options, "the template " + options.template_name + " does not exist", false);
            return;
        }
    } else if (const std::string& file = options.output_file;
               file.size() >= 4 && lower_case(file.substr(file.size() - 4)) == ".pdf") {
        // A ".pdf" output in any case, with no template named, gets the whole batch as a book.
        options.template_name = kBookFormat;
    } else {
        // Otherwise it is the text template, and ".txt" is added unless present: "out" becomes
        // "out.txt", while "OUT.TXT" stays as it is.
        if (file.size() < 4 || lower_case(file.substr(file.size() - 4)) != ".txt")
            options.output_file += ".txt";
        options.template_name = kTextTemplate;
    }
    // The level is read before /symmetric:, so an explicit /symmetric: overrides the symmetry that
    // a level prefix set.
    options.level =
        batch_level(switch_value(line, "/level:", "/l:").substr(0, kLevelWidth), options.symmetry);
    const std::string symmetric = switch_value(line, "/symmetric:", "/s:");
    if (!symmetric.empty())
        options.symmetry = read_whole_number(symmetric.substr(0, kSymmetricWidth));
    // The generator never makes a puzzle at these levels: refused before the run
    // instead of failing once for every puzzle.
    if (options.batch_count >= 1 && (options.level == "9" || options.level == "50")) {
        refuse(options, "no puzzle can be generated at level " + options.level, true);
        return;
    }
    const std::string time_limit = switch_value(line, "/timelimit:", "/tl:");
    if (!time_limit.empty()) {
        // A value that is not a number reads as 0, which falls below kShortestTimeLimit and is
        // refused.
        options.time_limit = read_whole_number(time_limit.substr(0, kTimeLimitWidth));
        if (options.time_limit < kShortestTimeLimit || options.time_limit > kLongestTimeLimit)
            refuse(options,
                   "/timelimit: needs a number of seconds from " +
                       std::to_string(kShortestTimeLimit) + " to " +
                       std::to_string(kLongestTimeLimit),
                   true);
    }
    // Lowered first, so "A4" is accepted as "a4".
    options.paper = lower_case(switch_value(line, "/paper:", "/paper:"));
    if (!options.paper.empty() && !is_paper_name(options.paper))
        refuse(options, "/paper: needs a4 or letter", true);
}

}  // namespace

std::string start_usage_text() {
    return "usage: redizi [PUZZLE_FILE] [/playlist:FILE] [/language:NAME]\n"
           "       redizi /count:N /file:OUTPUT [/template:NAME] [/level:L] [/symmetric:B]\n"
           "              [/timelimit:S] [/paper:a4|letter]\n"
           "\n"
           "  /count:N, /c:N        generate N puzzles into the output file, then close\n"
           "  /file:OUTPUT, /f:     the output file; \".txt\" is added without a template;\n"
           "                        a \".pdf\" file gets the whole batch as a book;\n"
           "                        a name without a folder lives in the program folder\n"
           "  /paper:P              a4 or letter: the paper of a \".pdf\" book (else\n"
           "                        BookPaper in the settings, else the locale's)\n"
           "  /template:NAME, /t:   txt . - 0 rtf htm php sdk pdf, or a template file (one\n"
           "                        without a folder in TEMPLATE/ beside the program)\n"
           "  /level:L, /l:         1-8, or 17-49 givens; \"+\", \"-\" or \"*\" before a digit\n"
           "                        asks for a symmetric, asymmetric or random pattern;\n"
           "                        empty: a random level from 1 to 7\n"
           "  /symmetric:B, /s:     1 symmetric, 0 asymmetric clue pattern\n"
           "  /timelimit:S, /tl:    seconds each puzzle may take (1-3600; default 10, or\n"
           "                        GenerateTimeLimit in the settings); a given count\n"
           "                        not reached by then gets the fewest givens found\n"
           "  /playlist:FILE, /list:FILE   the play list (default ReDiZi.cfg)\n"
           "  /language:NAME, /lng:NAME    the language to start in\n";
}

// The sign and digits must fill the trimmed text: "12a", "+" and "" give 0. The loop allows one
// past the 32-bit maximum so that "-2147483648" gives the minimum, while "2147483648" fails the
// final check and gives 0.
std::int32_t read_whole_number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return 0;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return 0;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(value);
}

std::string batch_level(std::string_view value, std::int32_t& symmetry) {
    // Every call starts symmetric, so a one-character level such as "5" asks for a symmetric
    // pattern.
    symmetry = 1;
    if (value.empty()) return "*";
    // Only two-character values are examined for a prefix: "+5" is symmetric, "-5" asymmetric,
    // "*5" random, and two digits such as "25" are asymmetric. "+25" has three characters, so it
    // reads as 25 and stays symmetric.
    if (value.size() == 2) {
        switch (value[0]) {
            case '-':
                symmetry = 0;
                value.remove_prefix(1);
                break;
            case '+':
                symmetry = 1;
                value.remove_prefix(1);
                break;
            case '*':
                symmetry = -1;
                value.remove_prefix(1);
                break;
            default:
                symmetry = 0;
                break;
        }
    }
    const std::int32_t level = read_whole_number(value);
    // A value of 0 or less, or no number, gives "*"; above 50 gives "50"; 10 to 16 gives "17". A
    // "9" passes through unchanged and is refused later by read_batch_switches.
    if (level <= 0) return "*";
    if (level > 50) return "50";
    if (level >= 10 && level <= 16) return "17";
    return std::to_string(level);
}

bool is_paper_name(std::string_view name) {
    return name == kPaperA4 || name == kPaperLetter;
}

bool is_format_name(std::string_view name) {
    // Compared without regard to ASCII case, so "PDF" and "Html" match.
    for (const std::string_view format :
         {"txt", ".", "-", "0", "rtf", "htm", "html", "php", "sdk", "pdf"})
        if (utility::equal_ignoring_ascii_case(name, format)) return true;
    return false;
}

StartOptions parse_start_options(std::span<const char* const> arguments,
                                 const std::filesystem::path& program_folder,
                                 const std::filesystem::path& working_folder) {
    // Switches are looked up in one rebuilt line, not in argv, so quoting and blanks follow the
    // rules of find_switch.
    const std::string line = raw_command_line(arguments);
    StartOptions options;
    options.program_folder = program_folder;
    options.play_list = switch_value(line, "/playlist:", "/list:");
    if (options.play_list.empty()) options.play_list = kDefaultPlayList;
    options.language = switch_value(line, "/language:", "/lng:").substr(0, kLanguageWidth);
    // "/count:" with no value gives its own name, which reads as 0, so the lookup falls through to
    // "/c:". The value -1 passes through as the silent check.
    options.batch_count = read_whole_number(find_switch(line, "/count:"));
    if (options.batch_count == 0) options.batch_count = read_whole_number(find_switch(line, "/c:"));
    // Without a count, output_file holds the puzzle file to open instead of a batch output.
    if (options.batch_count != 0)
        read_batch_switches(line, options);
    else
        options.output_file = first_file_argument(arguments, working_folder);
    // The tidy-up flag is read in every mode, batch or not.
    for (std::size_t i = 1; i < arguments.size(); ++i)
        if (arguments[i] != nullptr && std::string_view(arguments[i]) == kTidyUpArgument)
            options.tidy_up = true;
    return options;
}

}  // namespace app
