/*
 * Fills an export template with a puzzle. Substitution texts come from the Substitutes section of
 * the substitution file or from defaults, each trimmed and run through DecodeEscapes.
 * render_template then replaces the caption, time and date tokens with escaped outside text, and
 * the per-cell tokens with those substitutes. Every replacement goes through ReplaceToken, which
 * matches without regard to letter case and caps the text at a given length.
 */
#include "board/template_text.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "board/ascii_case.h"
#include "board/exp_file.h"
#include "board/text_fields.h"

namespace board {

namespace {

struct Escape {
    std::string_view token;
    std::string_view text;
};
constexpr Escape kNamedEscapes[] = {
    {"<SPACE>", " "}, {"<TAB>", "\t"}, {"<CRLF>", "\r\n"}, {"<CR>", "\r"}, {"<LF>", "\n"}};

// The code of "<n>": a decimal number of any length (leading zeros as in
// "<0065>"); 1-255, else 0.
int escape_code(std::string_view digits) {
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    int code = 0;
    for (const char c : digits) {
        code = code * 10 + (c - '0');
        // Stopping as soon as the value passes 255 also keeps a long run of digits from
        // overflowing. "<0>" gives 0 and is left as text.
        if (code > 255) return 0;
    }
    return code;
}

std::string cell_token(std::string_view prefix, int cell) {
    std::string token(prefix);
    // Cells 1 to 81 run in row order. Cell 23 gives row 3, column 5, so the prefix "R" makes
    // "R3C5;".
    token += static_cast<char>('1' + (cell - 1) / 9);
    token += 'C';
    token += static_cast<char>('1' + (cell - 1) % 9);
    token += ';';
    return token;
}

std::string formatted_now(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 128> out{};
    // strftime returns 0 when the result does not fit in 128 bytes, which gives an empty string.
    const std::size_t n = std::strftime(out.data(), out.size(), format, &local);
    return std::string(out.data(), n);
}

}  // namespace

void ReplaceToken(std::size_t max_length, std::string& text, std::string_view token,
                  std::string_view replacement) {
    const auto first = token.find_first_not_of(' ');
    if (first == std::string_view::npos) return;
    const std::string key =
        lower_ascii(token.substr(first, token.find_last_not_of(' ') - first + 1));
    // A replacement holding the token would be matched again after each replacement, so in that
    // case nothing is replaced at all.
    if (lower_ascii(replacement).find(key) != std::string::npos) return;
    std::string lowered = lower_ascii(text);
    // A new occurrence can only begin where the last replacement begins or
    // just before it, so the search goes on from there.
    std::size_t from = 0;
    for (auto at = lowered.find(key); at != std::string::npos; at = lowered.find(key, from)) {
        std::string_view rest = std::string_view(text).substr(at + key.size());
        // Trailing blanks of the whole remainder are dropped. An all-blank remainder becomes empty
        // because npos + 1 wraps to 0.
        rest = rest.substr(0, rest.find_last_not_of(' ') + 1);
        std::string rebuilt = text.substr(0, at);
        rebuilt.append(replacement).append(rest);
        // The cut may fall inside the replacement.
        if (rebuilt.size() > max_length) rebuilt.resize(max_length);
        text = std::move(rebuilt);
        lowered = lower_ascii(text);
        // For example, the key "r1c1;" (length 5) found at 10 makes the next search start at 6.
        from = at >= key.size() ? at - key.size() + 1 : 0;
    }
}

void DecodeEscapes(std::string& text) {
    // Capping first keeps every later step within kMaxSubstitute.
    if (text.size() > kMaxSubstitute) text.resize(kMaxSubstitute);
    for (const Escape& escape : kNamedEscapes)
        ReplaceToken(kMaxSubstitute, text, escape.token, escape.text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        // The erase leaves one '<' at i, and the loop's step passes it, so "<<65>" stays the text
        // "<65>".
        if (i + 1 < text.size() && text[i + 1] == '<') {
            text.erase(i, 1);
            continue;
        }
        const auto close = text.find('>', i + 1);
        // No closing bracket remains, so no later escape can be complete.
        if (close == std::string::npos) break;
        const int code = escape_code(std::string_view(text).substr(i + 1, close - i - 1));
        if (code > 0) {
            // The loop's step passes over the decoded character, so a decoded '<' never opens
            // another escape.
            text.replace(i, close - i + 1, 1, static_cast<char>(code));
        } else {
            // Not a code: the scan goes on after the '>'.
            i = close;
        }
    }
}

Substitutes default_substitutes() {
    Substitutes s;
    // Index 0 (an empty cell) is a blank. Solution n uses index 9 + n, so indices 10 to 18 repeat
    // the digits.
    s.texts[0].assign(1, ' ');
    for (int d = 1; d <= 9; ++d) {
        s.texts[static_cast<std::size_t>(d)] = std::string(1, static_cast<char>('0' + d));
        s.texts[static_cast<std::size_t>(9 + d)] = s.texts[static_cast<std::size_t>(d)];
    }
    return s;
}

Substitutes substitutes_from_exp(std::string_view exp_text) {
    Substitutes s;
    for (int i = 0; i < 19; ++i) {
        const std::string digit(1, static_cast<char>('0' + (i <= 9 ? i : i - 9)));
        // Keys "0" to "9" fill indices 0 to 9, and "S1" to "S9" fill 10 to 18. A missing key gives
        // its digit, so here an empty cell becomes "0", unlike the blank of the defaults.
        const std::string key = i <= 9 ? digit : "S" + digit;
        std::string text = exp_value(exp_text, "Substitutes", key).value_or(digit);
        // Trailing blanks are trimmed before decoding, so a trailing blank has to be written as
        // "<SPACE>".
        text.resize(text.find_last_not_of(' ') + 1);
        DecodeEscapes(text);
        s.texts[static_cast<std::size_t>(i)] = std::move(text);
    }
    return s;
}

TemplateTimes current_template_times() {
    return {.long_time = formatted_now("%H:%M:%S"),
            .time = formatted_now("%H:%M"),
            .long_date = formatted_now("%A, %d %B %Y"),
            .date = formatted_now("%d.%m.%Y")};
}

std::string render_template(std::string text, const Substitutes& substitutes,
                            const TemplateTimes& times, TemplateEscaping escaping, const VAL& val,
                            const PUZZLE& puzzle) {
    // Capped before replacing, so that ReplaceToken starts within its own limit.
    if (text.size() > kMaxRenderedText) text.resize(kMaxRenderedText);
    const auto replace = [&](std::string_view token, std::string_view outside_text) {
        ReplaceToken(kMaxRenderedText, text, token, escaped_text(outside_text, escaping));
    };
    // Long tokens before the short ones they contain.
    replace("CAPTION();", field_text(val.CAPTION));
    replace("LONGTIME();", times.long_time);
    replace("TIME();", times.time);
    replace("LONGDATE();", times.long_date);
    replace("DATE();", times.date);
    for (int cell = 1; cell <= kCells; ++cell) {
        const int solution = puzzle.ORG[cell];
        // A cell without a solution value from 1 to 9 leaves its SR token in place. SR goes first
        // because "SR3C5;" contains "R3C5;".
        if (solution >= 1 && solution <= 9)
            ReplaceToken(kMaxRenderedText, text, cell_token("SR", cell),
                         substitutes.solution(solution));
        ReplaceToken(kMaxRenderedText, text, cell_token("R", cell),
                     substitutes.value(digit_of(val, cell)));
    }
    return text;
}

}  // namespace board
