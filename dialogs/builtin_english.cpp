/*
 * Supplies the English text block and maps language numbers and built-in languages to their
 * blocks, with English as the fallback.
 */
#include "dialogs/builtin_block_builder.h"
#include "dialogs/builtin_blocks.h"

namespace dialogs {
namespace {
// Built at compile time; block_of turns it into the Windows-1252 block once.
constexpr block_builder::KeyTexts kEnglish = block_builder::english_texts();
}  // namespace

std::string_view english_block() {
    return block_builder::block_of<kEnglish>();
}

std::string_view builtin_block(BuiltinLanguage language) {
    switch (language) {
        case BuiltinLanguage::Norsk:
            return norwegian_block();
        case BuiltinLanguage::Deutsch:
            return german_block();
        case BuiltinLanguage::English:
            break;
    }
    // Any value outside the three cases also gets English.
    return english_block();
}

BuiltinLanguage base_language(int language_number) {
    if (language_number == 1) return BuiltinLanguage::Norsk;
    if (language_number == 3) return BuiltinLanguage::Deutsch;
    return BuiltinLanguage::English;
}

}  // namespace dialogs
