/*
 * Recognises a puzzle written as nine lines of separated fields. read_field_rows splits the text
 * into non-empty lines and tries comma, semicolon and tab in turn. A separator is tried only when
 * some line looks like fields with an empty one; then FieldReader::read checks the layout from the
 * first row line and converts the cells. Letter mode is chosen when letters outnumber digits.
 */
#include "board/field_rows.h"

#include <algorithm>
#include <array>
#include <vector>

namespace board {

namespace {

constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};
constexpr std::size_t kRowFields = 9;

// The lines as written, empty ones dropped.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // A NUL also ends a line, and consecutive line ends produce no empty line.
        if (i < text.size() && text[i] != '\r' && text[i] != '\n' && text[i] != '\0') continue;
        if (i > start) lines.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return lines;
}

std::string_view trimmed(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The fields of a line with at most one character each, blanks around them
// removed; nothing when a field holds more.
std::optional<std::vector<std::string_view>> short_fields(std::string_view line, char separator) {
    // With a tab separator only spaces are blanks.
    const std::string_view blanks = separator == '\t' ? " " : " \t";
    std::vector<std::string_view> fields;
    // "4,,3" gives "4", "" and "3"; a field such as "12" rejects the whole line.
    for (std::size_t begin = 0;;) {
        const auto end = line.find(separator, begin);
        const std::string_view field =
            trimmed(line.substr(begin, end == std::string_view::npos ? end : end - begin), blanks);
        if (field.size() > 1) return std::nullopt;
        fields.push_back(field);
        if (end == std::string_view::npos) return fields;
        begin = end + 1;
    }
}

bool has_empty_field(const std::vector<std::string_view>& fields) {
    return std::any_of(fields.begin(), fields.end(), [](std::string_view f) { return f.empty(); });
}

// The nine cells of a row, or nothing when the line is no row.
std::optional<std::vector<std::string_view>> row_fields(std::string_view line, char separator) {
    auto fields = short_fields(line, separator);
    if (!fields) return std::nullopt;
    // A trailing separator, as in "1,2,3,4,5,6,7,8,9,", gives a tenth empty field, which is
    // dropped.
    if (fields->size() == kRowFields + 1 && fields->back().empty()) fields->pop_back();
    if (fields->size() != kRowFields) return std::nullopt;
    return fields;
}

// A caption line: blanks and separators at its ends are the spreadsheet's.
std::string caption_of(std::string_view line, char separator) {
    // The separator counts as a blank, so "Puzzle 1,,,," gives "Puzzle 1". A caption must start
    // with an ASCII letter, or none is taken.
    const std::string blanks = std::string(" \t") + separator;
    const std::string_view caption = trimmed(line, blanks);
    const bool letter = !caption.empty() && ((caption[0] >= 'A' && caption[0] <= 'Z') ||
                                             (caption[0] >= 'a' && caption[0] <= 'z'));
    return letter ? std::string(caption) : std::string{};
}

class FieldReader {
  public:
    FieldReader(const ValueChars& chars, int charset) : chars_(chars), charset_(charset) {}

    // The puzzle of nine rows from `first` on, with their caption lines.
    std::optional<RecognisedPuzzle> read(const std::vector<std::string_view>& lines,
                                         std::size_t first, char separator) const;

  private:
    char upper(char c) const {
        return static_cast<char>(upper_symbol(static_cast<std::uint8_t>(c), charset_));
    }

    const ValueChars& chars_;
    int charset_;
};

std::optional<RecognisedPuzzle> FieldReader::read(const std::vector<std::string_view>& lines,
                                                  std::size_t first, char separator) const {
    // Besides the rows a caption line before and one after, which are no rows.
    const std::size_t after = lines.size() - first - kRowFields;
    if (first > 1 || after > 1) return std::nullopt;
    // A trailing line that is itself a row means more than nine rows, so the text is not this
    // puzzle.
    if (after == 1 && row_fields(lines.back(), separator)) return std::nullopt;
    std::array<char, 81> cells{};
    int digits = 0;
    int letters = 0;
    for (std::size_t r = 0; r < kRowFields; ++r) {
        const auto fields = row_fields(lines[first + r], separator);
        if (!fields) return std::nullopt;
        for (std::size_t c = 0; c < kRowFields; ++c) {
            // Empty fields stand for '.'; other characters are upper-cased for the charset before
            // counting.
            const char cell = (*fields)[c].empty() ? '.' : upper((*fields)[c][0]);
            cells[r * kRowFields + c] = cell;
            if (cell >= '1' && cell <= '9')
                ++digits;
            else if (!ValueChars::is_digit(cell) && chars_.is_letter(cell))
                ++letters;
        }
    }
    RecognisedPuzzle puzzle;
    // A tie keeps digit mode.
    puzzle.letter_mode = letters > digits;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const char cell = cells[k];
        // Characters ValueChars::is_digit accepts give their face value; letters count only in
        // letter mode, and everything else is 0.
        const int value = ValueChars::is_digit(cell)                     ? cell - '0'
                          : puzzle.letter_mode && chars_.is_letter(cell) ? chars_.letter_value(cell)
                                                                         : 0;
        puzzle.values[k] = static_cast<std::uint8_t>(value);
    }
    if (first == 1) puzzle.caption = caption_of(lines.front(), separator);
    // The line after the rows is used only when the line before gave no caption.
    if (puzzle.caption.empty() && lines.size() > first + kRowFields)
        puzzle.caption = caption_of(lines.back(), separator);
    return puzzle;
}

}  // namespace

FieldRows read_field_rows(std::string_view text, const ValueChars& chars, int charset) {
    const std::vector<std::string_view> lines = lines_of(text);
    const FieldReader reader(chars, charset);
    FieldRows result;
    for (const char separator : kSeparators) {
        const auto in_fields = [separator](std::string_view line) {
            const auto fields = short_fields(line, separator);
            return fields && fields->size() >= kRowFields && has_empty_field(*fields);
        };
        if (std::none_of(lines.begin(), lines.end(), in_fields)) continue;
        // in_fields stays true even when no separator yields a puzzle.
        result.in_fields = true;
        const auto row = std::find_if(
            lines.begin(), lines.end(),
            [separator](std::string_view line) { return row_fields(line, separator).has_value(); });
        // A separator whose first row has fewer than nine lines after it, itself included, is
        // skipped.
        if (row == lines.end() || lines.end() - row < static_cast<std::ptrdiff_t>(kRowFields))
            continue;
        result.puzzle =
            reader.read(lines, static_cast<std::size_t>(row - lines.begin()), separator);
        if (result.puzzle) return result;
    }
    return result;
}

}  // namespace board
