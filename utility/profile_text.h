// Profile (INI) text in memory: look a key up, set it, remove it.
//
//   ; comment                 lines that are not headers or keys are kept as they are
//   [Section]                 names compare without regard to (ASCII) case
//   Key = value               blanks around key and value are not part of them;
//   Quoted = " value "        a value in matching quotes reads without them
//
// Edits touch only the line they concern and keep every other byte, line ending
// and the order of the file. Bytes above 127 and NUL are plain data. When a
// section or key appears more than once, the first key line of any section with
// that name is the one read and rewritten; a removal removes every such line, so
// that the key really reads as missing afterwards.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace utility {

// A section name may not be empty or hold a line break, NUL or "]".
bool is_valid_section_name(std::string_view section);
// A key may not be empty, hold a line break, NUL or "=", nor start with "[" or ";".
bool is_valid_key_name(std::string_view key);
// A value may not hold a line break or NUL.
bool is_valid_value(std::string_view value);

// The value of `key` in `section`, or nullopt when missing (or a name is invalid).
std::optional<std::string> profile_lookup(std::string_view text, std::string_view section,
                                          std::string_view key);

// The text with `key` set to `value`: the key's line rewritten in place, or a
// new line at the end of the section, or a new section at the end of the text.
// nullopt when a name or the value cannot be stored.
std::optional<std::string> profile_with_value(std::string_view text, std::string_view section,
                                              std::string_view key, std::string_view value);

// The text without any line of `key` in `section` (unchanged when there is none).
std::string profile_without_key(std::string_view text, std::string_view section,
                                std::string_view key);

}  // namespace utility
