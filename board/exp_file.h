// The substitution file of an export template: INI text with sections in
// brackets and key=value lines, looked up without regard to letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace board {

// The value of `key` in `section`, blanks around it and one pair of
// enclosing quotes removed; nothing when absent.
std::optional<std::string> exp_value(std::string_view exp_text, std::string_view section,
                                     std::string_view key);

// The substitution file beside a template: its extension replaced by ".exp".
std::string exp_path_of(std::string_view template_path);

}  // namespace board
