// Export templates: token replacement, escapes in substitution texts, and
// filling a template with a puzzle.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "board/puzzle_blocks.h"
#include "board/template_escaping.h"

namespace board {

inline constexpr std::size_t kMaxRenderedText = 65533;
inline constexpr std::size_t kMaxSubstitute = 1024;

// Replaces every occurrence of `token` (trimmed, any letter case) in `text`
// by `replacement`, cutting trailing blanks after each occurrence and the
// result at `max_length`. A token found in its own replacement is left.
void ReplaceToken(std::size_t max_length, std::string& text, std::string_view token,
                  std::string_view replacement);

// Resolves "<SPACE>", "<TAB>", "<CRLF>", "<CR>", "<LF>", "<<" and "<n>"
// (a decimal character code 1-255, leading zeros allowed, as in "<0065>")
// within the first 1024 characters.
void DecodeEscapes(std::string& text);

// Replacement texts: index 0-9 for a cell value, 10 + n for solution value n.
struct Substitutes {
    std::array<std::string, 19> texts;
    const std::string& value(int v) const { return texts[static_cast<std::size_t>(v)]; }
    const std::string& solution(int n) const { return texts[static_cast<std::size_t>(9 + n)]; }
};

// Without a substitution file: " " for an empty cell, the digits otherwise.
Substitutes default_substitutes();
// From the text of a substitution file (section "Substitutes").
Substitutes substitutes_from_exp(std::string_view exp_text);

// The current time and date in the system's long and short forms.
struct TemplateTimes {
    std::string long_time;
    std::string time;
    std::string long_date;
    std::string date;
};
TemplateTimes current_template_times();

// The caption, times and dates go in escaped by `escaping`; the substitutes
// as they are.
std::string render_template(std::string text, const Substitutes& substitutes,
                            const TemplateTimes& times, TemplateEscaping escaping, const VAL& val,
                            const PUZZLE& puzzle);

}  // namespace board
