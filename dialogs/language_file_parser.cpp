/*
 * Splits a language text into lines and hands each "key = value" line to a callback as a key plus
 * value offsets. for_each_text_line cuts the text at the first NUL and breaks it at CR LF, LF or
 * CR. For each line, classify decides whether to skip it, accept it or end the reading.
 * parse_language_text uses the offsets to rewrite escapes and keep views into its own writable
 * buffer; probe_language_text copies only the LangID and Language values.
 */
#include "dialogs/language_file_parser.h"

#include <algorithm>

namespace dialogs {
namespace {

// EndOfReading stops the whole scan at that line, while Ignored only skips it.
enum class LineKind { Ignored, Text, EndOfReading };

struct ClassifiedLine {
    LineKind kind = LineKind::Ignored;
    std::size_t equals = 0;  // position of the first "=" of a text line
};

// The tests run in this order: comment, then missing "=", then the limits. Example:
// "BtnOk=Ja/Nein" has "=" at 5 and "/" at 8, so the "/" belongs to the value and the line is Text
// with equals 5. The line "; note" is a comment and is ignored unless it is longer than
// kMaxCommentLine.
ClassifiedLine classify(std::string_view line) {
    const std::size_t equals = line.find('=');
    const std::size_t comment = line.substr(0, kEqualsWindow).find_first_of("/;");
    if (comment != std::string_view::npos && comment < equals) {
        return {line.size() > kMaxCommentLine ? LineKind::EndOfReading : LineKind::Ignored};
    }
    if (equals == std::string_view::npos) {
        return {line.size() > kEqualsWindow ? LineKind::EndOfReading : LineKind::Ignored};
    }
    // A comment line may reach kMaxCommentLine bytes. A text line ends the reading if it is longer
    // than kMaxTextLine or its "=" stands at column kEqualsWindow or later.
    if (equals >= kEqualsWindow || line.size() > kMaxTextLine) return {LineKind::EndOfReading};
    // A key must begin in the first column; indented lines are not keys.
    if (line.front() == ' ' || line.front() == '\t') return {LineKind::Ignored};
    return {LineKind::Text, equals};
}

// Calls on_line(key, value_begin, value_end) for every text line, positions
// relative to `text`, until the end, a NUL, a limit, or on_line returns false.
template <typename OnLine>
void for_each_text_line(std::string_view text, OnLine&& on_line) {
    text = text.substr(0, text.find('\0'));
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t line_end = std::min(text.find_first_of("\r\n", pos), text.size());
        const std::string_view line = text.substr(pos, line_end - pos);
        // CR LF, LF or a lone CR ends a line.
        const bool crlf = text.substr(line_end, 2) == "\r\n";
        // Example: in "a=b\r\nc" the first line ends at 3 and a CR LF follows, so the next line
        // starts at 5. For the last line, which has no break, min keeps next at the text's end.
        const std::size_t next = std::min(line_end + (crlf ? 2 : 1), text.size());

        const ClassifiedLine classified = classify(line);
        if (classified.kind == LineKind::EndOfReading) return;
        if (classified.kind == LineKind::Text) {
            const std::string_view key_part = line.substr(0, classified.equals);
            // The key stops at the first blank before "=", so "Caption  = x" gives "Caption". The
            // value starts right after "=", so it is " x" with its leading blank.
            const std::string_view key = key_part.substr(0, key_part.find_first_of(" \t"));
            // The offsets also fit the caller's buffer, because the NUL cut keeps the start of the
            // text.
            if (!on_line(key, pos + classified.equals + 1, line_end)) return;
        }
        pos = next;
    }
}

// Rejecting over-long keys first keeps the copy inside the fixed array. Lower-casing makes the
// match ignore case, as find_key expects a lower-case name.
std::optional<LangKey> lookup(std::string_view key) {
    if (key.size() > kLongestKey) return std::nullopt;
    std::array<char, kLongestKey> lower{};
    std::ranges::transform(key, lower.begin(), utility::lower_1252);
    return find_key({lower.data(), key.size()});
}

// Turns each "\n" into CR LF; both are two bytes, so nothing moves.
void resolve_line_breaks(std::span<char> value) {
    for (std::size_t i = 0; i + 1 < value.size(); ++i) {
        if (value[i] == '\\' && value[i + 1] == 'n') {
            value[i] = '\r';
            value[++i] = '\n';
        }
    }
}

}  // namespace

void parse_language_text(std::span<char> text, LoadedTexts& texts) {
    for_each_text_line(
        {text.data(), text.size()}, [&](std::string_view key, std::size_t begin, std::size_t end) {
            if (const auto found = lookup(key)) {
                const std::span<char> value = text.subspan(begin, end - begin);
                resolve_line_breaks(value);
                // The view points into `text`, which must therefore outlive every use of `texts`.
                texts[key_index(*found)] = std::string_view{value.data(), value.size()};
            }
            return true;
        });
}

LanguageProbe probe_language_text(std::string_view text) {
    LanguageProbe probe;
    for_each_text_line(text, [&](std::string_view key, std::size_t begin, std::size_t end) {
        const auto found = lookup(key);
        const std::string_view value = text.substr(begin, end - begin);
        if (found == LangKey::LangID) {
            probe.lang_id = std::string(value.substr(0, kMaxProbedLangId));
        }
        if (found == LangKey::Language) {
            probe.language = std::string(value.substr(0, kMaxProbedLanguage));
        }
        // An empty value still counts as found, because the optional is set.
        return !(probe.lang_id && probe.language);
    });
    return probe;
}

}  // namespace dialogs
