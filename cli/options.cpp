/*
 * Turns the arguments after the program name into Options in one left-to-right pass. Options may
 * stand before or after the command word; each numeric option is parsed and range-checked when it
 * is read, and the first problem ends parsing with a message in ParsedArguments::error. Once every
 * argument is read, checks across options follow: --to is validated and -o demanded for sdk only
 * under convert, both are refused elsewhere, and generate must have --level. The general and
 * per-command usage texts live here too.
 */
#include "cli/options.h"

#include <charconv>
#include <limits>
#include <utility>

namespace cli {

namespace {

// Upper bound of --threads; the error message writes the range out as text, so a change must reach
// both.
constexpr int kMaxThreads = 256;
// Appended to the unknown-command and no-command errors.
constexpr std::string_view kCommands = "(commands: solve, rate, hint, steps, generate, convert)";
// The values --to accepts, checked only for convert and only after every argument is read.
constexpr std::string_view kConvertFormats[] = {"txt", ".",    "-",   "0",  "rtf",
                                                "htm", "html", "php", "sdk"};

bool is_convert_format(std::string_view format) {
    for (const auto known : kConvertFormats)
        if (format == known) return true;
    return false;
}

// Accepts only a whole text that from_chars reads as an int: "12a" stops at 'a' and fails, ""
// fails, and "99999999999" overflows int and fails. A leading '-' is read, so "-3" gives -3 and is
// left to the range checks.
std::optional<int> parse_number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Exact, case-sensitive match; anything else is nullopt and becomes an unknown-command error.
std::optional<Command> parse_command(std::string_view word) {
    if (word == "solve") return Command::solve;
    if (word == "rate") return Command::rate;
    if (word == "hint") return Command::hint;
    if (word == "steps") return Command::steps;
    if (word == "generate") return Command::generate;
    if (word == "convert") return Command::convert;
    return std::nullopt;
}

// 9 and 0 are refused, so the default level 0 can stand for no --level given.
bool valid_level(int level) {
    return (level >= 1 && level <= 8) || (level >= 10 && level <= 49);
}

// Reads the value of a numeric option given as "--name N" or "--name=N".
class ArgumentReader {
  public:
    // Only views are held; next_ is the index of the next argument not yet taken.
    explicit ArgumentReader(std::span<const std::string_view> args) : args_(args) {}

    bool done() const { return next_ >= args_.size(); }
    std::string_view take() { return args_[next_++]; }

    // Splits "--name=value" into name and value; a plain word has no value.
    static std::pair<std::string_view, std::optional<std::string_view>> split(
        std::string_view word) {
        // Only words starting with "--" are split, at the first '=': "--limit=5" gives ("--limit",
        // "5") and "--to=" an empty value, while "-o=x" or a file "a=b" stay whole.
        const auto equals = word.find('=');
        if (!word.starts_with("--") || equals == std::string_view::npos) return {word, {}};
        return {word.substr(0, equals), word.substr(equals + 1)};
    }

    // An inline value wins; otherwise the next argument is taken as the value whatever it is, so
    // "--limit --json" uses "--json" and fails as not a number. At the end of the arguments there
    // is none.
    std::optional<std::string_view> value_of(std::optional<std::string_view> inline_value) {
        if (inline_value) return inline_value;
        if (done()) return std::nullopt;
        return take();
    }

  private:
    std::span<const std::string_view> args_;
    std::size_t next_ = 0;
};

// options stays empty, which main takes as a usage error.
ParsedArguments failed(std::string error) {
    ParsedArguments result;
    result.error = std::move(error);
    return result;
}

// bad_number("--count", "x", "of 1 or more") gives: --count needs a whole number of 1 or more, not
// "x".
std::string bad_number(std::string_view option, std::string_view value, std::string_view range) {
    return std::string(option) + " needs a whole number " + std::string(range) + ", not \"" +
           std::string(value) + "\"";
}

}  // namespace

// command is filled in by the first plain word, so the meaning of later words depends on it.
ParsedArguments parse_arguments(std::span<const std::string_view> args) {
    ParsedArguments result;
    Options options;
    std::optional<Command> command;
    ArgumentReader reader(args);
    while (!reader.done()) {
        const auto [name, inline_value] = ArgumentReader::split(reader.take());
        // help_for is the command seen so far: "hint --help" asks for hint's usage, "--help hint"
        // for the general one.
        if (name == "--help" || name == "-h") {
            result.help = true;
            result.help_for = command;
            return result;
        }
        if (name == "--version") {
            result.version = true;
            return result;
        }
        if (name == "--json" || name == "--stats") {
            // Flags take no value, so "--json=1" is refused rather than read as true.
            if (inline_value) return failed(std::string(name) + " takes no value");
            (name == "--json" ? options.json : options.stats) = true;
        } else if (name == "--limit" || name == "--threads" || name == "--level" ||
                   name == "--symmetric" || name == "--count" || name == "--seed" ||
                   name == "--time-limit") {
            // The value is parsed once as an int here even for --seed, whose branch reads it again
            // as unsigned.
            const auto value = reader.value_of(inline_value);
            if (!value) return failed(std::string(name) + " needs a value");
            const auto number = parse_number(*value);
            // Each branch checks for a failed parse itself, since number is nullopt when the value
            // is not a whole int.
            if (name == "--level") {
                if (!number || !valid_level(*number))
                    return failed(
                        bad_number(name, *value, "from 1 to 8 (difficulty) or 10 to 49 (givens)"));
                options.level = *number;
            } else if (name == "--symmetric") {
                if (!number || (*number != 0 && *number != 1))
                    return failed(bad_number(name, *value, "0 or 1"));
                options.symmetric = *number == 1;
            } else if (name == "--count") {
                // --count, --time-limit and --limit have no upper bound beyond int's range.
                if (!number || *number < 1) return failed(bad_number(name, *value, "of 1 or more"));
                options.count = *number;
            } else if (name == "--time-limit") {
                if (!number || *number < 1)
                    return failed(bad_number(name, *value, "of 1 or more (seconds)"));
                options.time_limit = *number;
            } else if (name == "--seed") {
                // The seed is read as uint32, not int: 4000000000 is out of int's range but a
                // valid seed, while "-1" fails because an unsigned from_chars takes no sign.
                std::uint32_t seed = 0;
                const auto [end, error] =
                    std::from_chars(value->data(), value->data() + value->size(), seed);
                if (error != std::errc{} || end != value->data() + value->size())
                    return failed(bad_number(name, *value, "from 0 to 4294967295"));
                options.seed = seed;
            } else if (name == "--limit") {
                if (!number || *number < 2) return failed(bad_number(name, *value, "of 2 or more"));
                options.limit = *number;
            } else {
                // The only name left in the list is --threads.
                if (!number || *number < 1 || *number > kMaxThreads)
                    return failed(bad_number(name, *value, "from 1 to 256"));
                options.threads = *number;
            }
        } else if (name == "--to" || name == "-o") {
            // "--to=" gives an empty value, which passes here and later fails the convert format
            // check.
            const auto value = reader.value_of(inline_value);
            if (!value) return failed(std::string(name) + " needs a value");
            (name == "--to" ? options.to : options.output) = std::string(*value);
        } else if (name.starts_with("-") && name != "-") {
            return failed("unknown option \"" + std::string(name) + "\"");
        } else if (command == Command::convert) {
            options.files.emplace_back(name);
        } else if (command) {
            return failed("unexpected argument \"" + std::string(name) + "\"");
        } else if (!(command = parse_command(name))) {
            return failed("unknown command \"" + std::string(name) + "\" " +
                          std::string(kCommands));
        }
    }
    if (!command) return failed("no command given " + std::string(kCommands));
    // These checks run after the loop, so --to and -o may come before or after the command word.
    if (command == Command::convert) {
        // Without --to, options.to is empty and fails here.
        if (!is_convert_format(options.to))
            return failed("--to needs one of txt, ., -, 0, rtf, htm, php, sdk, not \"" +
                          options.to + "\"");
        if (options.to == "sdk" && options.output.empty())
            return failed("--to sdk writes a binary file and needs -o FILE");
    } else if (!options.to.empty() || !options.output.empty()) {
        return failed("--to and -o belong to convert");
    }
    // Only generate has a required option; level 0 is the default meaning no --level was read.
    if (*command == Command::generate && options.level == 0)
        return failed("generate needs --level (1 to 8, or 10 to 49 givens)");
    options.command = *command;
    result.options = options;
    return result;
}

// Shown after a usage error and for --help without a command.
std::string usage_text() {
    return "usage: redizi-engine COMMAND [OPTIONS] < puzzles\n"
           "       redizi-engine generate --level L [OPTIONS]\n"
           "       redizi-engine convert --to FORMAT [-o FILE] [FILE ...]\n"
           "\n"
           "Reads one puzzle a line: 81 characters, 1-9 for a given, 0 or . for an\n"
           "empty cell; blanks around it are ignored. Prints one line a puzzle, in\n"
           "input order, fields separated by tabs.\n"
           "\n"
           "commands:\n"
           "  solve     number of solutions, then the solution (\"-\" unless exactly one)\n"
           "  rate      rating 1-8, solutions, then the 16 counters naked_single ...\n"
           "            multicolors, guesses\n"
           "  hint      the next logical step with every computed candidate shown:\n"
           "            result code, cell 1-81 (0 none), the 81 mark codes, and its effect:\n"
           "            k=d placed or k-d removed, by cell and digit (\"-\" for none)\n"
           "  steps     carries out step after step: a line each (code, cell, effect),\n"
           "            then \"solved\" or \"stuck\" with the number of empty cells, and\n"
           "            an empty line\n"
           "  generate  new puzzles (no input): puzzle (. = empty), solution, rating\n"
           "  convert   --to FORMAT [-o FILE] [FILE ...]\n"
           "            reads each file (or standard input) as one puzzle, a puzzle file\n"
           "            or pasted text, and writes it as txt, ., -, 0, rtf, htm, php or\n"
           "            sdk (binary, needs -o); -o FILE is replaced only when every\n"
           "            input was read, and may not be one of the inputs\n"
           "\n"
           "options:\n"
           "  --limit N     stop counting at N solutions (2 or more; default 101)\n"
           "  --threads N   work on N puzzles at once (1-256; default 1)\n"
           "  --json        one JSON object a line instead\n"
           "  --stats       print the count, wall time and puzzles per second on stderr\n"
           "  --help        show this text; after a command, that command's usage\n"
           "  --version     show the version\n"
           "\n"
           "generate options:\n"
           "  --level L       1-8 difficulty (Very Easy ... Super-XXL), or 10-49 givens\n"
           "  --symmetric B   1 removes mirror pairs through the centre (default), 0 single cells\n"
           "  --count N       puzzles to make (default 1)\n"
           "  --seed S        repeat a run: same seed and count, same puzzles (default: clock)\n"
           "  --time-limit S  seconds a puzzle may take (default 10): a given count then\n"
           "                  gives the deepest puzzle found, a level none; a run that\n"
           "                  reaches the limit may not repeat with its seed\n"
           "\n"
           "Exit status: 0 all good, 1 some line was not a puzzle or some puzzle was not\n"
           "made, 2 usage error, 130 or 143 generate stopped by Ctrl+C or SIGTERM (the\n"
           "puzzles before the first unfinished one are written).\n";
}

// Each case returns its own text; batch commands share the --threads, --json and --stats lines,
// and solve and rate add --limit.
std::string command_usage_text(Command command) {
    constexpr std::string_view kBatchOptions =
        "  --threads N   work on N puzzles at once (1-256; default 1)\n"
        "  --json        one JSON object a line instead\n"
        "  --stats       print the count, wall time and puzzles per second on stderr\n";
    constexpr std::string_view kLimitOption =
        "  --limit N     stop counting at N solutions (2 or more; default 101)\n";
    switch (command) {
        case Command::solve:
            return "usage: redizi-engine solve [--limit N] [OPTIONS] < puzzles\n\n"
                   "Prints the number of solutions, then the solution (\"-\" unless exactly\n"
                   "one), for each puzzle line.\n\n" +
                   std::string(kLimitOption) + std::string(kBatchOptions);
        case Command::rate:
            return "usage: redizi-engine rate [--limit N] [OPTIONS] < puzzles\n\n"
                   "Prints the rating 1-8, the number of solutions, then the 16 counters\n"
                   "naked_single ... multicolors, guesses, for each puzzle line.\n\n" +
                   std::string(kLimitOption) + std::string(kBatchOptions);
        case Command::hint:
            return "usage: redizi-engine hint [OPTIONS] < puzzles\n\n"
                   "Prints the next logical step with every computed candidate shown: result\n"
                   "code, cell 1-81 (0 none), the 81 mark codes, and its effect: k=d placed\n"
                   "or k-d removed, by cell and digit (\"-\" for none).\n\n" +
                   std::string(kBatchOptions);
        case Command::steps:
            return "usage: redizi-engine steps [OPTIONS] < puzzles\n\n"
                   "Carries out step after step: a line each (code, cell, effect), then\n"
                   "\"solved\" or \"stuck\" with the number of empty cells, and an empty "
                   "line.\n\n" +
                   std::string(kBatchOptions);
        // generate lists its options in full, with its own column width, rather than using
        // kBatchOptions.
        case Command::generate:
            return "usage: redizi-engine generate --level L [--symmetric B] [--count N] [--seed "
                   "S]\n"
                   "                              [--time-limit S] [--threads N] [--json]\n\n"
                   "Prints new puzzles (no input): puzzle (. = empty), solution, rating.\n\n"
                   "  --level L       1-8 difficulty (Very Easy ... Super-XXL), or 10-49 givens\n"
                   "  --symmetric B   1 removes mirror pairs through the centre (default), 0 "
                   "single cells\n"
                   "  --count N       puzzles to make (default 1)\n"
                   "  --seed S        repeat a run: same seed and count, same puzzles\n"
                   "  --time-limit S  seconds a puzzle may take (default 10)\n"
                   "  --threads N     work on N puzzles at once (1-256; default 1)\n"
                   "  --json          one JSON object a line instead\n"
                   "  --stats         print the count, wall time and puzzles per second on "
                   "stderr\n";
        case Command::convert:
            return "usage: redizi-engine convert --to FORMAT [-o FILE] [FILE ...]\n\n"
                   "Reads each file (or standard input) as one puzzle, a puzzle file or pasted\n"
                   "text, and writes it as txt, ., -, 0, rtf, htm, php or sdk (binary, needs\n"
                   "-o). -o FILE is replaced only when every input was read, and may not be\n"
                   "one of the inputs.\n";
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return usage_text();
}

}  // namespace cli
