// The language file format: "key = value" lines in Windows-1252, comments,
// the "\n" escape and the line limits that end the reading of a file.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dialogs/language_keys.h"

namespace dialogs {

// Texts by key; each is a view into the buffer it was parsed from.
using LoadedTexts = std::array<std::optional<std::string_view>, kKeyCount>;

inline constexpr std::size_t kEqualsWindow = 32;  // "=" must stand in these columns
inline constexpr std::size_t kMaxCommentLine = 2000;
inline constexpr std::size_t kMaxTextLine = 1024;
inline constexpr std::size_t kProbeLimit = 4000;  // bytes read to find LangID and Language
inline constexpr std::size_t kMaxProbedLangId = 20;
inline constexpr std::size_t kMaxProbedLanguage = 256;

// Parses `text` in place: every "\n" escape of a known key's value becomes
// CR LF inside the buffer, and `texts` receives views into it (a later line
// replaces an earlier one). Reading stops at a NUL byte or at a line that
// breaks a limit; what came before stays in effect.
void parse_language_text(std::span<char> text, LoadedTexts& texts);

struct LanguageProbe {
    std::optional<std::string> lang_id;   // at most kMaxProbedLangId bytes
    std::optional<std::string> language;  // at most kMaxProbedLanguage bytes
};

// Looks for the LangID and Language lines, stopping once both were seen.
// Pass at most the first kProbeLimit bytes of a file.
LanguageProbe probe_language_text(std::string_view text);

}  // namespace dialogs
