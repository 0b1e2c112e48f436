// Arbitrary bytes as a language file: the parser must neither crash nor read
// or write outside the buffer, and every text it returns must lie inside it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "dialogs/language_file_parser.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Exactly the input's size, so that AddressSanitizer sees any overrun.
    std::vector<char> buffer(data, data + size);
    dialogs::LoadedTexts texts{};
    dialogs::parse_language_text(buffer, texts);
    for (const auto& text : texts) {
        if (!text) continue;
        require(text->data() >= buffer.data());
        require(text->data() + text->size() <= buffer.data() + buffer.size());
        require(text->size() < dialogs::kMaxTextLine);
    }

    const std::vector<char> head(data, data + std::min(size, dialogs::kProbeLimit));
    const dialogs::LanguageProbe probe = dialogs::probe_language_text({head.data(), head.size()});
    require(!probe.lang_id || probe.lang_id->size() <= dialogs::kMaxProbedLangId);
    require(!probe.language || probe.language->size() <= dialogs::kMaxProbedLanguage);
    return 0;
}
