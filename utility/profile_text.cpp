/*
 * Reads and edits INI text held as a string, with no parsed model. line_at cuts the text into
 * lines and parse_line classifies each one as a header, a key line or other, keeping offsets into
 * the whole text. Lookups and edits walk the matching sections with for_each_key_line, comparing
 * names without regard to ASCII case. Edits splice new text in at those offsets, so comments,
 * order and line endings elsewhere stay as they were. The validity checks refuse any name or value
 * that a later parse would read back differently.
 */
#include "utility/profile_text.h"

#include "utility/ascii_case.h"

#include <cstddef>
#include <vector>

namespace utility {

namespace {

// One line of the text: [begin, end) is its content, [end, next) its line ending.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

Line line_at(std::string_view text, std::size_t begin) {
    const std::size_t newline = text.find('\n', begin);
    if (newline == std::string_view::npos) return {begin, text.size(), text.size()};
    // For "a=1\r\n" the content ends before the '\r' and next points past the '\n', so files with
    // CRLF endings keep them.
    const std::size_t end = newline > begin && text[newline - 1] == '\r' ? newline - 1 : newline;
    return {begin, end, newline + 1};
}

enum class LineKind { other, header, key };

// Offsets are into the whole text.
struct ParsedLine {
    LineKind kind = LineKind::other;
    std::string_view name;
    std::size_t value_begin = 0;
    std::size_t value_end = 0;
};

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

ParsedLine parse_line(std::string_view text, const Line& line) {
    std::size_t pos = line.begin;
    // A UTF-8 byte order mark is skipped only at the very start of the text, so the first line can
    // still be a header.
    if (pos == 0 && text.substr(0, line.end).starts_with(kByteOrderMark))
        pos = kByteOrderMark.size();
    while (pos < line.end && is_blank(text[pos])) ++pos;
    const std::string_view content = text.substr(pos, line.end - pos);
    if (content.empty() || content.front() == ';') return {};
    if (content.front() == '[') {
        const std::string_view inner = content.substr(1);
        // The name runs to the first ']' or to the end of the line and is then trimmed, so "[ Main
        // ] ; x" names Main.
        return {LineKind::header, trim(inner.substr(0, inner.find(']'))), 0, 0};
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) return {};
    // The key is whatever comes before the first '=', so "a = b = c" gives key a and value "b =
    // c"; the value's offsets leave out blanks at either end.
    std::size_t value_begin = pos + equals + 1;
    while (value_begin < line.end && is_blank(text[value_begin])) ++value_begin;
    std::size_t value_end = line.end;
    while (value_end > value_begin && is_blank(text[value_end - 1])) --value_end;
    return {LineKind::key, trim(content.substr(0, equals)), value_begin, value_end};
}

bool is_quote(char c) {
    return c == '"' || c == '\'';
}

bool is_quoted(std::string_view value) {
    return value.size() >= 2 && is_quote(value.front()) && value.front() == value.back();
}

std::string_view unquoted(std::string_view value) {
    return is_quoted(value) ? value.substr(1, value.size() - 2) : value;
}

// Quotes keep blanks at either end, and quotes that reading would strip.
std::string stored_form(std::string_view value) {
    // A value with a leading blank, such as " a", is wrapped in double quotes. So is a value like
    // 'x', which becomes "'x'" so that reading strips only the outer pair and gets 'x' back.
    const bool needs_quotes =
        !value.empty() && (is_blank(value.front()) || is_blank(value.back()) || is_quoted(value));
    if (!needs_quotes) return std::string(value);
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted.append(1, '"').append(value).append(1, '"');
    return quoted;
}

bool holds_line_break_or_nul(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// The line ending new lines get: that of the first line, or "\n".
std::string_view line_ending_of(std::string_view text) {
    const std::size_t newline = text.find('\n');
    if (newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r')
        return "\r\n";
    return "\n";
}

// Calls visit(line, parsed) for every key line inside a section named `section`.
template <typename Visit>
void for_each_key_line(std::string_view text, std::string_view section, Visit visit) {
    bool in_section = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const Line line = line_at(text, pos);
        const ParsedLine parsed = parse_line(text, line);
        // Every header changes the state, so the keys of all sections with a matching name are
        // visited in text order until visit returns false.
        if (parsed.kind == LineKind::header)
            in_section = equal_ignoring_ascii_case(parsed.name, section);
        else if (in_section && parsed.kind == LineKind::key)
            if (!visit(line, parsed)) return;
        pos = line.next;
    }
}

// Where a new key of `section` goes: after the last key line of its first
// occurrence, or right after its header when it has no keys; nullopt without one.
std::optional<std::size_t> end_of_first_section(std::string_view text, std::string_view section) {
    std::optional<std::size_t> insert_at;
    for (std::size_t pos = 0; pos < text.size();) {
        const Line line = line_at(text, pos);
        const ParsedLine parsed = parse_line(text, line);
        if (parsed.kind == LineKind::header) {
            // Only the first matching section counts: the next header after it ends the search,
            // and blank or comment lines after its last key stay after the insertion point. In
            // "[a]\nx=1\n\n[b]" a new key of a goes in at offset 8, before the blank line.
            if (insert_at) break;
            if (equal_ignoring_ascii_case(parsed.name, section)) insert_at = line.next;
        } else if (parsed.kind == LineKind::key && insert_at) {
            insert_at = line.next;
        }
        pos = line.next;
    }
    return insert_at;
}

}  // namespace

bool is_valid_section_name(std::string_view section) {
    // A ']' would end the header early and outer blanks would be trimmed by parse_line, so a name
    // with either could never be found again.
    return !section.empty() && !holds_line_break_or_nul(section) &&
           section.find(']') == std::string_view::npos && trim(section) == section;
}

bool is_valid_key_name(std::string_view key) {
    // A key containing '=' would split at the wrong place, and one starting with '[' or ';' would
    // parse as a header or a comment.
    return !key.empty() && !holds_line_break_or_nul(key) &&
           key.find('=') == std::string_view::npos && key.front() != '[' && key.front() != ';' &&
           trim(key) == key;
}

bool is_valid_value(std::string_view value) {
    return !holds_line_break_or_nul(value);
}

std::optional<std::string> profile_lookup(std::string_view text, std::string_view section,
                                          std::string_view key) {
    if (!is_valid_section_name(section) || !is_valid_key_name(key)) return std::nullopt;
    std::optional<std::string> found;
    // The first matching key in any section of that name wins.
    for_each_key_line(text, section, [&](const Line&, const ParsedLine& parsed) {
        if (!equal_ignoring_ascii_case(parsed.name, key)) return true;
        found.emplace(
            unquoted(text.substr(parsed.value_begin, parsed.value_end - parsed.value_begin)));
        return false;
    });
    return found;
}

std::optional<std::string> profile_with_value(std::string_view text, std::string_view section,
                                              std::string_view key, std::string_view value) {
    if (!is_valid_section_name(section) || !is_valid_key_name(key) || !is_valid_value(value))
        return std::nullopt;
    const std::string stored = stored_form(value);

    std::optional<std::size_t> value_begin;
    std::size_t value_end = 0;
    bool unchanged = false;
    // Only the first occurrence is rewritten. Its old value is compared after unquoting, so a
    // stored "a" (in quotes) counts as equal to a and keeps its quoted form.
    for_each_key_line(text, section, [&](const Line& line, const ParsedLine& parsed) {
        if (!equal_ignoring_ascii_case(parsed.name, key)) return true;
        value_begin = parsed.value_begin;
        value_end = line.end;  // trailing blanks of the old value go too
        unchanged = unquoted(text.substr(parsed.value_begin,
                                         parsed.value_end - parsed.value_begin)) == value;
        return false;
    });
    if (unchanged) return std::string(text);
    std::string result;
    if (value_begin) {
        result.reserve(text.size() + stored.size());
        // The splice keeps everything before the value, including the key's spelling and the
        // blanks around '=', and keeps the old line ending after it.
        result.append(text.substr(0, *value_begin)).append(stored).append(text.substr(value_end));
        return result;
    }

    const std::string_view ending = line_ending_of(text);
    const std::optional<std::size_t> insert_at = end_of_first_section(text, section);
    const std::size_t split = insert_at.value_or(text.size());
    result.reserve(text.size() + section.size() + key.size() + stored.size() + 8);
    result.append(text.substr(0, split));
    // Text that does not end in a newline gets one first: adding y=2 to "[a]\nx=1" gives
    // "[a]\nx=1\ny=2\n".
    if (!result.empty() && result.back() != '\n') result.append(ending);
    // When no such section exists, a new header and the key are appended at the end of the text.
    if (!insert_at) result.append("[").append(section).append("]").append(ending);
    result.append(key).append("=").append(stored).append(ending);
    result.append(text.substr(split));
    return result;
}

std::string profile_without_key(std::string_view text, std::string_view section,
                                std::string_view key) {
    std::string result(text);
    if (!is_valid_section_name(section) || !is_valid_key_name(key)) return result;
    // Erase from the back so earlier offsets stay valid.
    std::vector<Line> doomed;
    for_each_key_line(text, section, [&](const Line& line, const ParsedLine& parsed) {
        if (equal_ignoring_ascii_case(parsed.name, key)) doomed.push_back(line);
        return true;
    });
    // Whole lines, endings included, are removed for every matching key in every matching section.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        result.erase(it->begin, it->next - it->begin);
    return result;
}

}  // namespace utility
