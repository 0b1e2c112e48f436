/*
 * Rebuilds one command line from argv, quoting as it goes, and reads switch values back out of
 * that line. raw_command_line quotes only what needs it, and for a switch only its value.
 * find_switch then walks the line token by token, where a token ends at a separator outside
 * quotes, and skips the first token, the program path. value_at decodes the quoted form back into
 * the value.
 */
#include "app/switch_lookup.h"

#include "utility/ascii_case.h"

namespace app {

namespace {

constexpr bool is_separator(char c) {
    // Bytes are compared as unsigned, so a blank or a control character separates tokens, while
    // bytes of 128 and above do not.
    return static_cast<unsigned char>(c) <= 32;
}

bool needs_quotes(std::string_view text) {
    for (const char c : text)
        if (is_separator(c) || c == '"') return true;
    return false;
}

void append_quoted(std::string& line, std::string_view text) {
    line += '"';
    for (const char c : text) {
        // A quote inside the text is doubled, which value_at turns back into one.
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

// The switch name at the start of an argument: "/" or "-" style names are not
// known here, so any "/word:" prefix counts, which quotes a switch's value only.
std::size_t switch_prefix_length(std::string_view argument) {
    if (!argument.starts_with('/')) return 0;
    for (std::size_t i = 1; i < argument.size(); ++i) {
        const char c = argument[i];
        // "/f:a b" gives 3, so only "a b" is quoted. "/:x" and "/f2:x" give 0 and are quoted
        // whole.
        if (c == ':') return i > 1 ? i + 1 : 0;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return 0;
    }
    return 0;
}

// The end of the token starting at `begin`: the next separator outside quotes.
std::size_t token_end(std::string_view line, std::size_t begin) {
    bool quoted = false;
    std::size_t i = begin;
    for (; i < line.size(); ++i) {
        // Each quote toggles the state, so a doubled quote leaves it unchanged and the token runs
        // on.
        if (line[i] == '"')
            quoted = !quoted;
        else if (!quoted && is_separator(line[i]))
            break;
    }
    return i;
}

std::size_t skip_separators(std::string_view line, std::size_t i) {
    while (i < line.size() && is_separator(line[i])) ++i;
    return i;
}

std::string value_at(std::string_view line, std::size_t begin) {
    std::string value;
    if (begin < line.size() && line[begin] == '"') {
        for (std::size_t i = begin + 1; i < line.size(); ++i) {
            if (line[i] != '"') {
                value += line[i];
            } else if (i + 1 == line.size() || is_separator(line[i + 1])) {
                break;
            } else if (line[i + 1] == '"') {
                value += '"';
                ++i;
            } else {
                // A lone quote followed by other text is kept as a character.
                value += '"';
            }
        }
    } else {
        // An unquoted value ends at the next blank only, not at other separators.
        const std::size_t end = line.find(' ', begin);
        value = line.substr(begin, end == std::string_view::npos ? end : end - begin);
    }
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return value;
}

}  // namespace

std::string raw_command_line(std::span<const char* const> arguments) {
    std::string line;
    for (const char* argument_text : arguments) {
        const std::string_view argument = argument_text == nullptr ? "" : argument_text;
        if (!line.empty()) line += ' ';
        const std::size_t prefix = switch_prefix_length(argument);
        const std::string_view rest = argument.substr(prefix);
        line += argument.substr(0, prefix);
        // An empty argument becomes "" so that it keeps its place as a token.
        if (needs_quotes(rest) || (prefix == 0 && rest.empty()))
            append_quoted(line, rest);
        else
            line += rest;
    }
    return line;
}

bool starts_with_switch(std::string_view argument, std::string_view name) {
    // The first character must match exactly and the rest may differ in case, so "-count:" never
    // matches "/count:".
    return !name.empty() && argument.size() >= name.size() && argument[0] == name[0] &&
           utility::equal_ignoring_ascii_case(argument.substr(1, name.size() - 1), name.substr(1));
}

std::string find_switch(std::string_view command_line, std::string_view name) {
    // The first token is the program path.
    std::size_t i = token_end(command_line, skip_separators(command_line, 0));
    for (i = skip_separators(command_line, i); i < command_line.size();
         i = skip_separators(command_line, token_end(command_line, i))) {
        if (!starts_with_switch(command_line.substr(i), name)) continue;
        const std::size_t value = i + name.size();
        // Nothing after the colon returns the name itself, so a caller can tell "given empty"
        // apart from "absent".
        if (value == command_line.size() || command_line[value] == ' ') return std::string(name);
        return value_at(command_line, value);
    }
    return {};
}

}  // namespace app
