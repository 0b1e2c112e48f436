/*
 * Checks the built-in language blocks that stand in when no language file is read. For each of the
 * three languages the tests check the same points. Every line must end in CR LF, there must be one
 * line per key except Language in table order, the '=' must sit in a fixed column, the block must
 * parse back into a text for each such key, and only single-byte code-page characters may appear.
 * The English block is then compared text by text, and a few translated captions and menu texts
 * are looked up directly.
 */
#include "dialogs/builtin_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/language_file_parser.h"

namespace dialogs {
namespace {

// Splits on CR LF; a final piece without CR LF fails the test and is dropped.
std::vector<std::string_view> lines_of(std::string_view block) {
    std::vector<std::string_view> lines;
    while (!block.empty()) {
        const std::size_t end = block.find("\r\n");
        EXPECT_NE(end, std::string_view::npos) << "every line ends in CR LF";
        if (end == std::string_view::npos) break;
        lines.push_back(block.substr(0, end));
        block.remove_prefix(end + 2);
    }
    return lines;
}

class BuiltinBlock : public ::testing::TestWithParam<BuiltinLanguage> {};

TEST_P(BuiltinBlock, HasOneLinePerKeyInTableOrderWithTheEqualsSignInColumn22) {
    const std::vector<std::string_view> lines = lines_of(builtin_block(GetParam()));
    // One line fewer than kKeyCount, because the Language key has no line.
    ASSERT_EQ(lines.size(), kKeyCount - 1);
    std::size_t line = 0;
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const auto key = static_cast<LangKey>(i);
        if (key == LangKey::Language) continue;
        const std::string_view text = lines[line++];
        // BtnUnmarkField's line carries one more padding blank than the others, so its '=' falls
        // at column 23 instead of 22 (counting from 1).
        const std::size_t column = key == LangKey::BtnUnmarkField ? 23 : 22;
        EXPECT_EQ(text.find('='), column - 1) << text;
        EXPECT_EQ(text.substr(0, key_name(key).size()), key_name(key));
        // Only blanks may stand between the key name and the '='.
        EXPECT_EQ(text.find_first_not_of(' ', key_name(key).size()), column - 1) << text;
    }
}

TEST_P(BuiltinBlock, ParsesIntoATextForEveryKeyButLanguage) {
    std::string buffer(builtin_block(GetParam()));
    LoadedTexts texts{};
    // A key absent from the block would leave its entry without a value, which the loop below
    // would report.
    parse_language_text(buffer, texts);
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        EXPECT_EQ(texts[i].has_value(), static_cast<LangKey>(i) != LangKey::Language)
            << kKeyNames[i];
    }
}

TEST_P(BuiltinBlock, IsSingleByteCodePageText) {
    for (const char c : builtin_block(GetParam())) {
        const auto byte = static_cast<unsigned char>(c);
        // No UTF-8 lead bytes of Latin letters, no control characters but CR LF.
        EXPECT_TRUE(byte != 0xC3 && byte != 0xC2 && (byte >= 0x20 || c == '\r' || c == '\n'))
            << int(byte);
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, BuiltinBlock,
                         ::testing::Values(BuiltinLanguage::Norsk, BuiltinLanguage::English,
                                           BuiltinLanguage::Deutsch));

TEST(BuiltinBlocks, EnglishBlockHoldsThePublishedTextsExactly) {
    const std::vector<std::string_view> lines = lines_of(english_block());
    EXPECT_EQ(lines.front(), "LangID               =en");
    EXPECT_EQ(lines[34], "BtnUnmarkField        =Unmark Field(s)");
    EXPECT_EQ(lines[66], "ItemRestoreCandidates=Reset candidates");
    EXPECT_EQ(lines.back(), "please_wait          = %s Please wait ...");
    std::size_t line = 0;
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (static_cast<LangKey>(i) == LangKey::Language) continue;
        const std::string_view text = lines[line++];
        // Takes the text after the first '=', so a '=' inside a text does not cut it short.
        EXPECT_EQ(text.substr(text.find('=') + 1), kEnglishTexts[i]);
    }
}

TEST(BuiltinBlocks, TranslationsCarryTheirCaptionsInTheCodePage) {
    const std::string_view german = german_block();
    EXPECT_NE(german.find("Caption              =ReDiZi - Quorbler\r\n"), std::string_view::npos);
    EXPECT_NE(german.find("=ReDiZi - Quorbler  [ Bearbeiten ]\r\n"), std::string_view::npos);
    EXPECT_NE(german.find("=L\xF6sen\r\n"), std::string_view::npos);
    // The literal is split after each hex escape because the next letter is a hex digit and would
    // otherwise be read into the escape.
    EXPECT_NE(german.find("=\xD6"
                          "ffnen...\r\n"),
              std::string_view::npos);
    EXPECT_NE(german.find("=\xDC"
                          "ber "),
              std::string_view::npos);
    EXPECT_NE(german.find("=Schlie\xDF"
                          "en\r\n"),
              std::string_view::npos);

    const std::string_view norwegian = norwegian_block();
    EXPECT_NE(norwegian.find("Caption              =ReDiZi - quorbelen\r\n"),
              std::string_view::npos);
    EXPECT_NE(norwegian.find("=ReDiZi - quorbelen  [ Redigere ]\r\n"), std::string_view::npos);
    EXPECT_NE(norwegian.find("=\xC5pne...\r\n"), std::string_view::npos);
    EXPECT_NE(norwegian.find("=Spr\xE5k...\r\n"), std::string_view::npos);
    EXPECT_NE(norwegian.find("=L\xF8s\r\n"), std::string_view::npos);
}

}  // namespace
}  // namespace dialogs
