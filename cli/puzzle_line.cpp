/*
 * Checks one input line as a puzzle: surrounding blanks are trimmed, each character is read as a
 * digit or '.', and the first problem found becomes a readable error message.
 */
#include "cli/puzzle_line.h"

namespace cli {

namespace {

constexpr std::string_view kBlanks = " \t\r\f\v";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A character as it may appear in an error message.
std::string shown(char c) {
    // Printable ASCII is shown quoted, anything else in hex: 'x' gives "'x'", a tab gives "byte
    // 0x09".
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) return std::string("'") + c + "'";
    constexpr char kHex[] = "0123456789ABCDEF";
    return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

}  // namespace

std::optional<engine::CellGrid> parse_puzzle_line(std::string_view line, std::string& error) {
    const std::string_view text = trim(line);
    if (text.empty()) {
        error = "empty line, expected a puzzle of 81 characters";
        return std::nullopt;
    }
    engine::CellGrid grid{};
    // Characters are checked before the length, so a bad character within the first 81 is reported
    // even on a line of the wrong length; one past 81 shows only as a length error.
    for (std::size_t k = 0; k < text.size() && k < grid.size(); ++k) {
        const char c = text[k];
        if (c == '.' || (c >= '0' && c <= '9')) {
            grid[k] = static_cast<std::uint8_t>(c == '.' ? 0 : c - '0');
            continue;
        }
        error = "character " + std::to_string(k + 1) + " is " + shown(c) + ", expected 1-9, 0 or .";
        return std::nullopt;
    }
    if (text.size() != grid.size()) {
        error = "expected 81 characters, found " + std::to_string(text.size());
        return std::nullopt;
    }
    return grid;
}

}  // namespace cli
