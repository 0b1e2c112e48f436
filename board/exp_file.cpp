/*
 * Reads values from an INI-style substitution text and derives that text's path from a template
 * path. exp_value walks the text line by line, remembering whether the last section header
 * matched, skipping ';' lines, and returns the first matching key's value. exp_path_of only swaps
 * the file extension.
 */
#include "board/exp_file.h"

#include "board/ascii_case.h"

#include <algorithm>
#include <cctype>

namespace board {

namespace {

std::string_view trimmed(std::string_view text) {
    // Only spaces and tabs are trimmed; an all-blank string gives an empty view.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::string> exp_value(std::string_view exp_text, std::string_view section,
                                     std::string_view key) {
    bool in_section = false;
    while (!exp_text.empty()) {
        // CR and LF each end a line, so CRLF yields an empty line that is trimmed away and
        // skipped.
        const auto end = exp_text.find_first_of("\r\n");
        const std::string_view line = trimmed(exp_text.substr(0, end));
        exp_text = end == std::string_view::npos ? std::string_view{} : exp_text.substr(end + 1);
        if (line.starts_with('[')) {
            const auto close = line.find(']');
            // A header without ']' matches no section, so its keys are ignored until the next
            // header.
            in_section = close != std::string_view::npos &&
                         same_ignoring_case(trimmed(line.substr(1, close - 1)), section);
            continue;
        }
        if (!in_section || line.starts_with(';')) continue;
        const auto equals = line.find('=');
        // Lines without '=' are skipped; the first matching key in a matching section wins, even
        // if a later section repeats it.
        if (equals == std::string_view::npos ||
            !same_ignoring_case(trimmed(line.substr(0, equals)), key))
            continue;
        std::string_view value = trimmed(line.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return std::string(value);
    }
    return std::nullopt;
}

std::string exp_path_of(std::string_view template_path) {
    const auto slash = template_path.find_last_of('/');
    const auto dot = template_path.find_last_of('.');
    // Only a dot after the last '/' counts: "dir.v2/tmpl" gives "dir.v2/tmpl.exp", and "a/b.html"
    // gives "a/b.exp".
    const bool has_extension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(template_path.substr(0, has_extension ? dot : template_path.size())) +
           ".exp";
}

}  // namespace board
