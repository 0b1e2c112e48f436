// The command line of redizi-engine.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class Command { solve, rate, hint, steps, generate, convert };

struct Options {
    Command command = Command::solve;
    int limit = 101;  // counting stops here
    int threads = 1;
    bool json = false;
    bool stats = false;
    // generate
    int level = 0;  // 1-8 difficulty, 10-49 givens
    bool symmetric = true;
    int count = 1;
    std::optional<std::uint32_t> seed;  // none: from the clock
    int time_limit = 10;                // seconds a puzzle may take
    // convert: the target format, the output file ("" = standard output) and
    // the input files (none = standard input).
    std::string to;
    std::string output;
    std::vector<std::string> files;
};

struct ParsedArguments {
    std::optional<Options> options;   // set when the arguments are good
    bool help = false;                // --help: print the usage, succeed
    std::string error;                // what is wrong, when none of these
    std::optional<Command> help_for;  // the command --help followed, if any
    bool version = false;             // --version: print the version, succeed
};

// The arguments after the program name.
ParsedArguments parse_arguments(std::span<const std::string_view> args);

std::string usage_text();
// The usage of one command and the options it takes.
std::string command_usage_text(Command command);

}  // namespace cli
