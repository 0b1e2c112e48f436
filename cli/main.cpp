// redizi-engine: solves, rates and generates puzzles, and converts them between
// the program's text forms and puzzle file.
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/convert.h"
#include "cli/generate.h"
#include "cli/options.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // The views are taken after the program name, as parse_arguments expects.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const cli::ParsedArguments parsed = cli::parse_arguments(args);
    // Help and version end the run at once with status 0: parsing stops at the first of them, so
    // later arguments are not checked.
    if (parsed.help) {
        std::cout << (parsed.help_for ? cli::command_usage_text(*parsed.help_for)
                                      : cli::usage_text());
        return 0;
    }
    if (parsed.version) {
        std::cout << "redizi-engine " REDIZI_VERSION "\n";
        return 0;
    }
    // Status 2 for any usage error, with the reason, a blank line and the full usage text.
    if (!parsed.options) {
        std::cerr << "redizi-engine: " << parsed.error << "\n\n" << cli::usage_text();
        return 2;
    }
    if (parsed.options->command == cli::Command::convert)
        return cli::run_convert(*parsed.options, std::cin, std::cout, std::cerr);
    if (parsed.options->command == cli::Command::generate)
        return cli::run_generate(*parsed.options, std::cout, std::cerr);
    // solve, rate, hint and steps all go to run_batch, which gets standard input.
    return cli::run_batch(*parsed.options, std::cin, std::cout, std::cerr);
}
