/*
 * Checks that from_1252 and to_1252 carry text between Windows-1252 bytes and QString: every byte
 * goes through and back unchanged, the decoded text matches the shared table's UTF-8 conversion,
 * and characters the code page lacks are encoded as '?'.
 */
#include "runtime/text_codec.h"

#include <gtest/gtest.h>

#include <string>

#include "utility/windows_1252.h"

namespace runtime {
namespace {

TEST(TextCodec, EveryByteSurvivesTheWayThroughQt) {
    std::string all_bytes;
    for (int byte = 0; byte < 256; ++byte) all_bytes += static_cast<char>(byte);
    const QString text = from_1252(all_bytes);
    // Each byte becomes exactly one UTF-16 unit, with none dropped or merged.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(to_1252(text), all_bytes);
    // The same characters as the shared table's conversion to UTF-8.
    EXPECT_EQ(text.toStdString(), utility::windows_1252_to_utf8(all_bytes));
}

TEST(TextCodec, ShowsTheLettersOfTheCodePage) {
    EXPECT_EQ(from_1252("\x80 \x93\xE6\x94 \xC5\xD8 \x9F"), QStringLiteral("€ “æ” ÅØ Ÿ"));
    EXPECT_EQ(to_1252(QStringLiteral("Größe – “ok” …")),
              "Gr\xF6\xDF"
              "e \x96 \x93ok\x94 \x85");
}

TEST(TextCodec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(to_1252(QStringLiteral("日本")), "??");
    EXPECT_EQ(to_1252(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                        "b")),
              "a?b");                                               // one pair, one "?"
    EXPECT_EQ(to_1252(QString(QChar(0xD800)) + QChar('x')), "?x");  // lone surrogate
}

}  // namespace
}  // namespace runtime
