/*
 * Turns text into 81 values by two routes: rows written in separated fields are tried first, then
 * fixed rules over lines and character positions, each on the trimmed text and then on a lenient
 * copy. The rule route builds a Recogniser, which splits the text, chooses a path by line count,
 * records caption candidates at the top and bottom, converts letters to digits when they outnumber
 * digits 1-9, and trims until nine by nine remains. Its reading tells whether the grid was exactly
 * nine rows of nine characters, and recognise_puzzle accepts only such a grid from a text seen to
 * be in fields.
 */
#include "board/text_recogniser.h"

#include <algorithm>
#include <vector>

#include "board/field_rows.h"
#include "board/text_lines.h"

namespace board {

namespace {

constexpr std::size_t kLineCells = 81;
constexpr std::size_t kCaptionProbe = 5;

// A caption candidate: trimmed text and where it starts in the text.
struct Candidate {
    std::string text;
    std::size_t start = 0;
    // A default Candidate is absent and can never supply a caption; a blank line gives a present
    // one with empty text.
    bool present = false;
};

Candidate candidate_of(const TextLine& line) {
    const auto first = line.text.find_first_not_of(' ');
    if (first == std::string::npos) return {.text = {}, .start = line.start, .present = true};
    const auto last = line.text.find_last_not_of(' ');
    // start moves past the leading blanks so the caption cut from the raw text begins at its first
    // visible character.
    return {.text = line.text.substr(first, last - first + 1),
            .start = line.start + first,
            .present = true};
}

bool begins_with_letter(const Candidate& candidate) {
    return candidate.present && !candidate.text.empty() && candidate.text[0] >= 'A' &&
           candidate.text[0] <= 'Z';
}

bool is_caption_char(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Any byte of 128 or more counts, so non-ASCII letters qualify.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || u >= 128;
}

bool has_caption_char(const std::string& text) {
    const auto probe = std::min(text.size(), kCaptionProbe);
    return std::any_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(probe),
                       is_caption_char);
}

// Made only of what grid rows are made of: values, placeholders and frames.
bool looks_like_row(const TextLine& line, const ValueChars& chars) {
    return std::all_of(line.text.begin(), line.text.end(), [&](char c) {
        return ValueChars::is_digit(c) || chars.is_letter(c) ||
               std::string_view(".-_*|+:! ").find(c) != std::string_view::npos;
    });
}

// Letters outnumber the digits 1-9 ("0" is a placeholder in both modes).
bool letters_win(const std::vector<TextLine>& lines, std::size_t from, std::size_t to,
                 const ValueChars& chars) {
    int letters = 0;
    int digits = 0;
    for (std::size_t i = from; i < to; ++i)
        for (const char c : lines[i].text) {
            // "0" counts for neither side and a tie keeps digit mode: "A0B0C0000" has three
            // letters against no digit, so letters win.
            if (c >= '1' && c <= '9')
                ++digits;
            else if (chars.is_letter(c))
                ++letters;
        }
    return letters > digits;
}

void convert_letters(std::vector<TextLine>& lines, const ValueChars& chars) {
    for (TextLine& line : lines)
        for (char& c : line.text)
            if (!ValueChars::is_digit(c) && chars.is_letter(c))
                c = static_cast<char>('0' + chars.letter_value(c));
}

// What the rules read, and whether they read it from nine rows of exactly
// nine characters (or the 81-character line): then every character was a
// cell and nothing was cut away or filled in.
struct RuleReading {
    RecognisedPuzzle puzzle;
    bool exact = false;
};

// Used once per text: run consumes lines_ as it trims and sets leading_, trailing_ and converted_
// for caption and store to read.
class Recogniser {
  public:
    Recogniser(std::string_view text, const Symbols& symbols, int charset)
        : text_(text), chars_(symbols), split_(split_lines(text, chars_, charset)) {}

    std::optional<RuleReading> run();

  private:
    std::optional<RuleReading> single_line();
    void ten_lines();
    void many_lines();
    std::optional<RuleReading> store(bool nine_wide);
    std::string caption() const;

    std::string_view text_;
    ValueChars chars_;
    TextLines split_;
    std::vector<TextLine>& lines_ = split_.lines;
    Candidate leading_;
    Candidate trailing_;
    bool converted_ = false;
};

std::optional<RuleReading> Recogniser::run() {
    if (lines_.empty()) return std::nullopt;
    // Border copies go before the count picks a path, so a grid with repeated borders can still
    // reach the usual line counts.
    if (lines_.size() > 10) remove_duplicate_borders(split_);
    // Taken before any trimming, so the original last line is the trailing candidate until a path
    // clears it.
    trailing_ = candidate_of(lines_.back());
    // Eight lines or fewer cannot hold nine rows, so only the 81-character line is sought.
    if (lines_.size() <= 8) return single_line();
    if (lines_.size() == 9) {
        trailing_ = {};
        converted_ = letters_win(lines_, 0, lines_.size(), chars_);
    } else if (lines_.size() == 10) {
        ten_lines();
    } else {
        many_lines();
    }
    // Conversion precedes trimming because trim_columns sees only digits; letter columns would
    // otherwise read as empty and be cut.
    if (converted_) convert_letters(lines_, chars_);
    trim_lines(lines_);
    // Taken before column trimming, so only a text nine wide from the start can be exact.
    const bool nine_wide = split_.reference_length == 9;
    trim_columns(lines_, split_.reference_length);
    return store(nine_wide);
}

std::optional<RuleReading> Recogniser::single_line() {
    const auto found = std::find_if(lines_.begin(), lines_.end(), [](const TextLine& line) {
        return line.text.size() == kLineCells;
    });
    if (found == lines_.end()) return std::nullopt;
    if (found != lines_.begin()) leading_ = candidate_of(lines_.front());
    if (found == lines_.end() - 1) trailing_ = {};
    const auto index = static_cast<std::size_t>(found - lines_.begin());
    // Letter mode is decided on the 81-character line alone, so a caption's letters do not sway
    // it.
    converted_ = letters_win(lines_, index, index + 1, chars_);
    std::vector<TextLine> row{*found};
    if (converted_) convert_letters(row, chars_);
    RecognisedPuzzle puzzle;
    for (std::size_t k = 0; k < kLineCells; ++k) {
        const char c = row[0].text[k];
        // Any non-digit, such as "." or an unconverted letter, is an empty cell.
        puzzle.values[k] = static_cast<std::uint8_t>(ValueChars::is_digit(c) ? c - '0' : 0);
    }
    puzzle.caption = caption();
    puzzle.letter_mode = converted_;
    return RuleReading{std::move(puzzle), true};
}

void Recogniser::ten_lines() {
    const int reference = split_.reference_length;
    // A last line of another width than the rows is the surplus line; it goes and trailing_ keeps
    // it as the caption.
    if (static_cast<int>(lines_.back().text.size()) != reference) {
        lines_.pop_back();
    } else {
        leading_ = candidate_of(lines_.front());
        // A first line of another width is the surplus instead; the caption then comes from the
        // top, so trailing_ is cleared.
        if (static_cast<int>(lines_.front().text.size()) != reference) {
            lines_.erase(lines_.begin());
            trailing_ = {};
        } else {
            const bool first = has_caption_char(lines_.front().text);
            const bool last = has_caption_char(lines_.back().text);
            // A row of letters is no caption when the last line reads as one.
            const bool first_is_row = looks_like_row(lines_.front(), chars_) && last &&
                                      !looks_like_row(lines_.back(), chars_);
            // Example: first "ABC.DEF.G", last "EASY ONE.": both hold caption characters, but only
            // the last holds characters no row has, so the last line goes.
            if (first && !first_is_row) {
                lines_.erase(lines_.begin());
                trailing_ = {};
            } else if (last) {
                lines_.pop_back();
                leading_ = {};
            }
        }
    }
    // Counted after the surplus line is gone, so a caption's letters do not count.
    converted_ = letters_win(lines_, 0, lines_.size(), chars_);
}

void Recogniser::many_lines() {
    leading_ = candidate_of(lines_.front());
    converted_ = letters_win(lines_, 1, lines_.size(), chars_);
    const int reference = split_.reference_length;
    TextLine& first = lines_.front();
    const auto length = static_cast<int>(first.text.size());
    if (length > reference) {
        lines_.erase(lines_.begin());
    } else if (split_.lead_in == 1 && length < reference) {
        first.text.insert(0, static_cast<std::size_t>(reference - length), '.');
    } else {
        const auto drop = std::clamp(split_.lead_in - 1, 0, static_cast<int>(lines_.size()));
        lines_.erase(lines_.begin(), lines_.begin() + drop);
    }
}

std::optional<RuleReading> Recogniser::store(bool nine_wide) {
    if (split_.reference_length != 9 || lines_.size() != 9) return std::nullopt;
    RecognisedPuzzle puzzle;
    for (std::size_t r = 0; r < 9; ++r)
        for (std::size_t c = 0; c < 9; ++c) {
            const std::string& row = lines_[r].text;
            // A row shorter than nine reads as empty cells at its end.
            const char ch = c < row.size() ? row[c] : ' ';
            puzzle.values[r * 9 + c] =
                static_cast<std::uint8_t>(ValueChars::is_digit(ch) ? ch - '0' : 0);
        }
    puzzle.caption = caption();
    puzzle.letter_mode = converted_;
    // Rows longer than nine, whose tails trim_columns did not reach, also make the reading
    // inexact.
    const bool exact =
        nine_wide && std::all_of(lines_.begin(), lines_.end(),
                                 [](const TextLine& l) { return l.text.size() == 9; });
    return RuleReading{std::move(puzzle), exact};
}

// The caption as it stands in the text, so tabs and letter case survive.
std::string Recogniser::caption() const {
    // The top candidate wins; either counts only when its first visible character is A..Z.
    const Candidate* chosen = begins_with_letter(leading_)    ? &leading_
                              : begins_with_letter(trailing_) ? &trailing_
                                                              : nullptr;
    if (chosen == nullptr) return {};
    // start and length come from the upper-cased line, whose characters map one to one onto text_.
    return std::string(text_.substr(chosen->start, chosen->text.size()));
}

std::string_view trimmed_text(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    text = last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
    return text.substr(0, std::min(text.size(), kMaxRecognisedText));
}

std::optional<RuleReading> recognise_by_rules(std::string_view text, const Symbols& symbols,
                                              int charset) {
    text = trimmed_text(text);
    // A text of blanks holds no puzzle.
    if (text.empty()) return std::nullopt;
    return Recogniser(text, symbols, charset).run();
}

// The rules, then their lenient copy.
std::optional<RuleReading> recognise_by_rules_or_cleaned(std::string_view text,
                                                         const Symbols& symbols, int charset) {
    if (auto reading = recognise_by_rules(text, symbols, charset)) return reading;
    const std::string cleaned = cleaned_text(text);
    // An unchanged copy would read the same, so it is not tried again.
    if (cleaned == text) return std::nullopt;
    return recognise_by_rules(cleaned, symbols, charset);
}

// Rows written in fields, as they are or in the lenient copy.
FieldRows field_rows_of(std::string_view text, const Symbols& symbols, int charset) {
    const ValueChars chars(symbols);
    text = trimmed_text(text);
    FieldRows rows = read_field_rows(text, chars, charset);
    if (rows.puzzle) return rows;
    FieldRows cleaned = read_field_rows(cleaned_text(text), chars, charset);
    // The text counts as in fields when either reading saw fields, so the cleaned copy cannot lift
    // the exact-grid rule.
    cleaned.in_fields = cleaned.in_fields || rows.in_fields;
    return cleaned;
}

}  // namespace

std::string cleaned_text(std::string_view text) {
    std::string cleaned;
    while (!text.empty()) {
        // CR and LF each end a line, so CRLF yields an empty line that is dropped below.
        const auto end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // A line starting with "#" goes entirely; a "#" later on cuts the line there before the
        // trailing trim.
        if (line.starts_with('#')) continue;
        line = line.substr(0, line.find('#'));
        const auto last = line.find_last_not_of(" \t");
        line = last == std::string_view::npos ? std::string_view{} : line.substr(0, last + 1);
        // Example: 81 cells followed by "; rating 3" keep only the 81 cells, while a "." as the
        // 82nd character leaves the line whole.
        if (line.size() > kLineCells &&
            std::string_view(" \t:;,").find(line[kLineCells]) != std::string_view::npos)
            line = line.substr(0, kLineCells);
        if (line.empty()) continue;
        cleaned.append(line);
        // A text already in exactly this form yields itself, which lets
        // recognise_by_rules_or_cleaned skip a second try.
        cleaned.append("\r\n");
    }
    return cleaned;
}

std::optional<RecognisedPuzzle> recognise_puzzle(std::string_view text, const Symbols& symbols,
                                                 int charset) {
    // Field rows come first; a puzzle read from fields ends the search.
    FieldRows rows = field_rows_of(text, symbols, charset);
    if (rows.puzzle) return std::move(rows.puzzle);
    auto reading = recognise_by_rules_or_cleaned(text, symbols, charset);
    if (!reading) return std::nullopt;
    // Fields the rows could not be read by would be read by character
    // positions, which in such a text belong to no cell: only a grid of
    // exactly nine by nine characters is certain.
    if (rows.in_fields && !reading->exact) return std::nullopt;
    return std::move(reading->puzzle);
}

}  // namespace board
