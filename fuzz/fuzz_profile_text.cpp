// libFuzzer target for the profile (INI) reader and editor. The input is
// "section \1 key \1 value \1 text"; any edit must read back as written.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "utility/profile_text.h"

namespace {

// Returns the text before the first `\1` and drops it, with the separator, from `input`: "a\1b"
// gives "a" and leaves "b"; without `\1` it returns the whole rest and leaves `input` empty.
std::string_view next_field(std::string_view& input) {
    const std::size_t split = input.find('\1');
    const std::string_view field = input.substr(0, split);
    input.remove_prefix(split == std::string_view::npos ? input.size() : split + 1);
    return field;
}

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

// Missing separators give empty fields; everything after the third `\1` is the profile text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view section = next_field(input);
    const std::string_view key = next_field(input);
    const std::string_view value = next_field(input);
    const std::string_view text = input;

    (void)utility::profile_lookup(text, section, key);
    const auto edited = utility::profile_with_value(text, section, key, value);
    // An edit the editor refuses leaves nothing to check.
    if (!edited) return 0;
    // The written value must read back, removing the key must make it unreadable, and removal must
    // not lengthen the text.
    require(utility::profile_lookup(*edited, section, key) == value);
    const std::string removed = utility::profile_without_key(*edited, section, key);
    require(!utility::profile_lookup(removed, section, key));
    require(removed.size() <= edited->size());
    return 0;
}
