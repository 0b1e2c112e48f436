/*
 * Breaks a text into upper-cased lines with per-line value counts, then strips lines and character
 * positions that hold no cell until, ideally, nine lines of nine positions remain. split_lines
 * also fixes the reference length, the row width that trimming aims at, and lead_in, the index of
 * the line that set it. remove_duplicate_borders works on the raw lines. trim_lines then removes
 * caption, border and separator lines by fixed patterns keyed on their count, and trim_columns
 * removes positions, lowering the caller's reference length with each one. trim_columns sees only
 * digits, so letters still unconverted there look like empty positions.
 */
#include "board/text_lines.h"

#include <algorithm>
#include <array>

namespace board {

namespace {

// Once 100 lines are kept, later text is ignored; characters past the hundredth in a line are
// skipped uncounted, and the same cap sizes digit_at in trim_columns.
constexpr std::size_t kMaxLines = 100;
constexpr std::size_t kMaxLineLength = 100;
// Only the first seven kept lines can change the reference length, so a long footer further down
// does not become the row width.
constexpr std::size_t kReferenceLines = 7;

// A line that holds no cell: no value, no "." and something besides blanks
// and "|" (so "|   |   |   |" stays a row of empty cells).
bool is_border(const TextLine& line) {
    // A "." marks an empty cell, so a line holding one is a row even with a value count of zero.
    if (line.values > 0 || line.text.find('.') != std::string::npos) return false;
    // Blanks and "|" alone make an empty framed row; anything else, such as "-" or "+", makes the
    // line a border.
    return line.text.find_first_not_of(" |") != std::string::npos;
}

// Deletes the 1-based entries `numbers`, given in descending order.
void erase_lines(std::vector<TextLine>& lines, std::initializer_list<int> numbers) {
    // Descending order keeps lower numbers valid: erasing entry 12 before entry 2 leaves entry 2
    // where it was.
    for (const int n : numbers) lines.erase(lines.begin() + (n - 1));
}

bool holds_digit_at(const TextLine& line, int position) {
    // Positions are 1-based; a line too short to reach the position holds no digit there.
    const auto index = static_cast<std::size_t>(position - 1);
    return index < line.text.size() && ValueChars::is_digit(line.text[index]);
}

void erase_positions(std::vector<TextLine>& lines, int& reference_length,
                     std::initializer_list<int> positions) {
    // Descending positions keep each erase from shifting the lower ones, and the reference length
    // drops by one per position whether or not any line reached it.
    for (const int p : positions) {
        for (TextLine& line : lines)
            if (static_cast<std::size_t>(p) <= line.text.size())
                line.text.erase(static_cast<std::size_t>(p - 1), 1);
        --reference_length;
    }
}

// Position p holds the same frame character ("|", "!" or ":") in every line.
bool is_separator_column(const std::vector<TextLine>& lines, int position) {
    const auto index = static_cast<std::size_t>(position - 1);
    // seen takes the first line's character, so every later line must match it; with no lines seen
    // stays 0 and the result is false.
    char seen = 0;
    for (const TextLine& line : lines) {
        if (index >= line.text.size()) return false;
        const char c = line.text[index];
        if ((c != '|' && c != '!' && c != ':') || (seen != 0 && c != seen)) return false;
        seen = c;
    }
    return seen != 0;
}

}  // namespace

bool ValueChars::is_letter(char c) const {
    return (c >= 'A' && c <= 'I') || std::find(symbols_.begin(), symbols_.end(),
                                               static_cast<std::uint8_t>(c)) != symbols_.end();
}

int ValueChars::letter_value(char c) const {
    // Symbols are searched first, so a symbol that is also one of A..I takes its symbol slot: if
    // "C" is the first symbol it yields 1, not 3. Anything else yields 0.
    const auto* symbol = std::find(symbols_.begin(), symbols_.end(), static_cast<std::uint8_t>(c));
    if (symbol != symbols_.end()) return static_cast<int>(symbol - symbols_.begin()) + 1;
    return c >= 'A' && c <= 'I' ? c - 'A' + 1 : 0;
}

TextLines split_lines(std::string_view text, const ValueChars& chars, int charset) {
    TextLines result;
    TextLine line;
    // Empty lines are dropped without a trace; the next line's start is the offset just past the
    // terminator.
    auto end_line = [&](std::size_t next) {
        if (!line.text.empty()) {
            const auto kept = result.lines.size();
            const auto length = static_cast<int>(line.text.size());
            // The first line always sets the width, since reference_length starts at 0. Example: a
            // caption of 20 characters over rows of 13 gives reference 13 and lead_in 1.
            if (kept < kReferenceLines && length != result.reference_length) {
                result.reference_length = length;
                result.lead_in = static_cast<int>(kept);
            }
            result.lines.push_back(std::move(line));
        }
        line = TextLine{.text = {}, .start = next, .values = 0};
    };
    for (std::size_t i = 0; i < text.size() && result.lines.size() < kMaxLines; ++i) {
        // Upper-casing and tab widening keep one character per input byte, so offsets in a line
        // still match the raw text the caption is later cut from.
        char c = static_cast<char>(upper_symbol(static_cast<std::uint8_t>(text[i]), charset));
        if (c == '\t') c = ' ';
        // A CRLF pair ends a line and then an empty one, which end_line drops.
        if (c == '\0' || c == '\n' || c == '\r') {
            end_line(i + 1);
            continue;
        }
        if (line.text.size() >= kMaxLineLength) continue;
        line.text.push_back(c);
        if (ValueChars::is_digit(c)) {
            ++result.digits;
            ++line.values;
        } else if (chars.is_letter(c)) {
            ++result.letters;
            ++line.values;
        }
    }
    // The last line has no terminator; it is closed here unless the line cap was already reached.
    if (result.lines.size() < kMaxLines) end_line(text.size());
    return result;
}

// Erasing stops the moment nine lines remain, even part-way through a group of copies.
void remove_duplicate_borders(TextLines& text) {
    auto& lines = text.lines;
    for (std::size_t i = 0; i < lines.size() && lines.size() != 9; ++i) {
        if (!is_border(lines[i])) continue;
        bool deleted = false;
        // j stays put after an erase because the next line has moved into slot j.
        for (std::size_t j = i + 1; j < lines.size() && lines.size() != 9;) {
            if (lines[j].text == lines[i].text) {
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(j));
                deleted = true;
            } else {
                ++j;
            }
        }
        // The border itself goes too, and i steps back so the line moved into its slot is
        // examined; at i == 0 the unsigned wrap is undone by the loop's increment.
        if (deleted && lines.size() != 9)
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i--));
    }
}

void trim_lines(std::vector<TextLine>& lines) {
    while (lines.size() >= 10) {
        const auto filled = std::count_if(lines.begin(), lines.end(),
                                          [](const TextLine& line) { return line.values > 0; });
        // With exactly nine lines holding values, those are the rows and every empty line goes at
        // once, wherever it stands.
        if (filled == 9) {
            std::erase_if(lines, [](const TextLine& line) { return line.values == 0; });
            return;
        }
        const int n = static_cast<int>(lines.size());
        auto empty = [&](int number) {
            return lines[static_cast<std::size_t>(number - 1)].values == 0;
        };
        switch (n) {
            case 10:
                if (empty(10))
                    erase_lines(lines, {10});
                else if (empty(1))
                    erase_lines(lines, {1});
                return;
            case 11:
                if (empty(11))
                    erase_lines(lines, {11, 1});
                else if (empty(8) && empty(4))
                    erase_lines(lines, {8, 4});
                return;
            case 12:
                if (empty(5) && empty(9))
                    erase_lines(lines, {9, 5, 1});
                else if (empty(12) && empty(8) && empty(4))
                    erase_lines(lines, {12, 8, 4});
                else if (empty(2) && empty(12))
                    erase_lines(lines, {12, 2, 1});
                else if (empty(11) && empty(12))
                    erase_lines(lines, {12, 11, 1});
                return;
            // Only 13 lines and more repeat the loop, each pass removing two lines; 10 to 12 lines
            // return after at most one pattern.
            case 13:
                if (empty(1) && empty(13)) {
                    erase_lines(lines, {13, 1});
                } else if (!empty(2)) {
                    if (!empty(12) || !empty(13)) return;
                    erase_lines(lines, {13, 12});
                } else {
                    erase_lines(lines, {2, 1});
                }
                break;
            default:
                if (!empty(2)) {
                    if (!empty(n - 1) || !empty(n)) return;
                    erase_lines(lines, {n, n - 1});
                } else {
                    erase_lines(lines, {2, 1});
                }
        }
    }
}

void trim_columns(std::vector<TextLine>& lines, int& reference_length) {
    while (reference_length >= 10) {
        const int n = reference_length;
        // Index 0 is unused; positions run 1..n, and n never exceeds the 100-character line cap.
        std::array<bool, kMaxLineLength + 1> digit_at{};
        int positions = 0;
        for (int p = 1; p <= n; ++p) {
            digit_at[static_cast<std::size_t>(p)] =
                std::any_of(lines.begin(), lines.end(),
                            [p](const TextLine& line) { return holds_digit_at(line, p); });
            positions += digit_at[static_cast<std::size_t>(p)] ? 1 : 0;
        }
        auto empty = [&](int p) { return !digit_at[static_cast<std::size_t>(p)]; };
        // Exactly nine positions with digits: they are the columns, and every other position goes,
        // right to left so lower positions keep their numbers.
        if (positions == 9) {
            for (int p = n; p >= 1; --p)
                if (empty(p)) erase_positions(lines, reference_length, {p});
            return;
        }
        switch (n) {
            case 10:
                if (empty(10))
                    erase_positions(lines, reference_length, {10});
                else if (empty(1))
                    erase_positions(lines, reference_length, {1});
                return;
            case 11: {
                // Both outer and inner positions empty: the inner ones are the
                // box separators when they read like separators and the outer
                // ones do not (a framed grid whose first and last columns are
                // empty).
                const bool inner_frame =
                    is_separator_column(lines, 4) && is_separator_column(lines, 8) &&
                    !(is_separator_column(lines, 1) && is_separator_column(lines, 11));
                // Example: rows like ".23|456|78." have no digit at 1, 4, 8 or 11; columns 4 and 8
                // read "|" in every line while 1 and 11 do not, so 4 and 8 go and the "." cells at
                // 1 and 11 stay.
                if (empty(1) && empty(11) && !(inner_frame && empty(4) && empty(8)))
                    erase_positions(lines, reference_length, {11, 1});
                else if (empty(8) && empty(4))
                    erase_positions(lines, reference_length, {8, 4});
                return;
            }
            case 12:
                if (empty(9) && empty(5) && empty(1))
                    erase_positions(lines, reference_length, {9, 5, 1});
                else if (empty(12) && empty(8) && empty(4))
                    erase_positions(lines, reference_length, {12, 8, 4});
                else if (empty(12) && empty(2) && empty(1))
                    erase_positions(lines, reference_length, {12, 2, 1});
                else if (empty(12) && empty(11) && empty(1))
                    erase_positions(lines, reference_length, {12, 11, 1});
                return;
            case 13:
                if (empty(1) && empty(13)) {
                    erase_positions(lines, reference_length, {13, 1});
                } else if (!empty(1) || !empty(2)) {
                    if (!empty(12) || !empty(13)) return;
                    erase_positions(lines, reference_length, {13, 12});
                } else {
                    erase_positions(lines, reference_length, {2, 1});
                }
                break;
            default:
                // From 14 positions up: the left pair goes when both are empty, else the right
                // pair when both are empty, else position 1 alone when empty; anything else stops.
                if (empty(1) && empty(2)) {
                    erase_positions(lines, reference_length, {2, 1});
                } else if (!empty(n - 1) || !empty(n)) {
                    if (!empty(1)) return;
                    erase_positions(lines, reference_length, {1});
                } else {
                    erase_positions(lines, reference_length, {n, n - 1});
                }
        }
    }
}

}  // namespace board
