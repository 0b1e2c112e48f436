// Arbitrary bytes through the escape decoder and the token replacer.
#include <cstdint>
#include <string>
#include <string_view>

#include "board/template_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string text(input);
    board::DecodeEscapes(text);
    if (text.size() > board::kMaxSubstitute) __builtin_trap();
    // First byte splits the rest into token and replacement.
    if (size < 2) return 0;
    const std::size_t split = std::size_t{data[0]} % size;
    std::string target(input.substr(1));
    board::ReplaceToken(4096, target, input.substr(1, split), input.substr(split));
    if (target.size() > 4096) __builtin_trap();
    return 0;
}
