/*
 * Checks the text pieces that templates are built from. ReplaceToken swaps a token for its text in
 * place, and DecodeEscapes turns <NAME> and <number> escapes into characters. Substitutes holds
 * the text for each digit and each solution as read from an .exp file. render_template uses them
 * all to fill in a board's caption, times, dates and cells.
 */
#include "board/template_text.h"

#include <string>

#include <gtest/gtest.h>

#include "board/text_fields.h"

namespace {

std::string replaced(std::string text, std::string_view token, std::string_view replacement,
                     std::size_t max = 1000) {
    board::ReplaceToken(max, text, token, replacement);
    return text;
}

std::string decoded(std::string text) {
    board::DecodeEscapes(text);
    return text;
}

TEST(ReplaceToken, ReplacesEveryOccurrenceIgnoringCase) {
    // The token has its own blanks trimmed and is then matched in any case, so the text keeps the
    // blanks around each match. An empty or all-blank token changes nothing.
    EXPECT_EQ(replaced("a Name(); b name(); c", " NAME(); ", "X"), "a X b X c");
    EXPECT_EQ(replaced("abc", "", "X"), "abc");
    EXPECT_EQ(replaced("abc", "   ", "X"), "abc");
}

TEST(ReplaceToken, TrimsOnlyTrailingBlanksOfTheRest) {
    EXPECT_EQ(replaced("T;  middle  ", "T;", "x"), "x  middle");
}

TEST(ReplaceToken, LeavesATokenThatIsInItsOwnReplacement) {
    // The replacement contains the token in another case, so the text is left unchanged rather
    // than replaced without end.
    EXPECT_EQ(replaced("R1C1;", "R1C1;", "<r1c1;>"), "R1C1;");
}

TEST(ReplaceToken, KeepsTheResultWithinItsMaximum) {
    // The result is cut to the maximum of 5. In aab, replacing ab leaves ab again, and that is
    // replaced too.
    EXPECT_EQ(replaced("ab", "a", "xxxxxxxx", 5), "xxxxx");
    // A token rebuilt across the replacement's edge is replaced again.
    EXPECT_EQ(replaced("aab", "ab", "b"), "b");
}

TEST(DecodeEscapes, ResolvesNamedAndNumericEscapes) {
    EXPECT_EQ(decoded("a<SPACE>b<tab>c<CRLF>d<CR>e<LF>f"), "a b\tc\r\nd\re\nf");
    // << stands for a literal <, and numeric codes are decimal, so <65> is A.
    EXPECT_EQ(decoded("<<b> <65><066>"), "<b> AB");
    EXPECT_EQ(decoded("<x><0>< 7>"), "<x><0>< 7>");
    EXPECT_EQ(decoded("open <65"), "open <65");
}

TEST(DecodeEscapes, ReadsCodesWithLeadingZeros) {
    EXPECT_EQ(decoded("<0065><00066><0000000000000000067><0255>"), "ABC\xFF");
    EXPECT_EQ(decoded("<0001>"), "\x01");
}

TEST(DecodeEscapes, KeepsCodesOf0AndAbove255AsText) {
    EXPECT_EQ(decoded("<256><65>"), "<256>A");
    EXPECT_EQ(decoded("<0000><0256>"), "<0000><0256>");
    // A code of 0, a code above 255, or a number too long to fit stays as typed.
    EXPECT_EQ(decoded("<99999999999999999999>"), "<99999999999999999999>");
}

TEST(DecodeEscapes, WorksWithinTheFirst1024Characters) {
    // Text past the first 1024 characters is dropped.
    EXPECT_EQ(decoded(std::string(1030, 'x')).size(), 1024u);
}

TEST(Substitutes, DefaultsAndSubstitutionFile) {
    const auto defaults = board::default_substitutes();
    EXPECT_EQ(defaults.value(0), " ");
    EXPECT_EQ(defaults.value(7), "7");
    EXPECT_EQ(defaults.solution(7), "7");
    // Only the [Substitutes] section counts. Its values are trimmed and their escapes decoded, and
    // any digit with no entry keeps its default.
    const auto from_file = board::substitutes_from_exp(
        "[Options]\r\n0=no\r\n[Substitutes]\r\n0=<SPACE>\r\n5 = five   \r\nS5=<<S5>\r\n");
    EXPECT_EQ(from_file.value(0), " ");
    EXPECT_EQ(from_file.value(5), "five");
    EXPECT_EQ(from_file.value(6), "6");
    EXPECT_EQ(from_file.solution(5), "<S5>");
    EXPECT_EQ(from_file.solution(1), "1");
}

class Template : public ::testing::Test {
  protected:
    Template() {
        board::set_field_text(val.CAPTION, "Fiendish");
        val.V[1] = 5;
        puzzle.ORG[1] = 5;
        puzzle.ORG[2] = 3;
        val.V[21] = 4;  // row 3, column 3; solution unknown
    }
    std::string render(std::string text,
                       board::TemplateEscaping escaping = board::TemplateEscaping::None) {
        return board::render_template(std::move(text), substitutes, times, escaping, val, puzzle);
    }
    board::VAL val{};
    board::PUZZLE puzzle{};
    board::Substitutes substitutes = board::substitutes_from_exp(
        "[Substitutes]\n0=<95>\n5=<CRLF>five\nS3=three\nS5=SOL5\n4=[4]");
    board::TemplateTimes times{.long_time = "13:14:15",
                               .time = "13:14",
                               .long_date = "Saturday, 12 December 2026",
                               .date = "12.12.2026"};
};

TEST_F(Template, FillsCaptionTimesAndCells) {
    // SRrCc takes its digit from ORG. For cell 21 ORG is 0, so the token is left and its R3C3 part
    // is then replaced as a cell, which gives S[4]. Empty cells take the 0 entry, <95>.
    EXPECT_EQ(render("<b>caption();</b> LONGTIME(); TIME(); LONGDATE(); DATE();|R1C1;|SR1C1;|"
                     "R1C2;|SR1C2;|R3C3;|SR3C3;|R9C9;"),
              "<b>Fiendish</b> 13:14:15 13:14 Saturday, 12 December 2026 12.12.2026|\r\nfive|SOL5|"
              "_|three|[4]|S[4]|_");
}

TEST_F(Template, EscapesTheCaptionTimesAndDatesButNotTheSubstitutes) {
    board::set_field_text(val.CAPTION, "<script>&</script>");
    times.date = "1 & 2";
    substitutes.texts[5] = "<b>5</b>";
    EXPECT_EQ(render("<h1>CAPTION();</h1>DATE();R1C1;", board::TemplateEscaping::Html),
              "<h1>&lt;script&gt;&amp;&lt;/script&gt;</h1>1 &amp; 2<b>5</b>");
    EXPECT_EQ(render("CAPTION();", board::TemplateEscaping::Latex), "<script>\\&</script>");
}

TEST_F(Template, IsCutAtTheWorkingLimit) {
    // The output never exceeds kMaxRenderedText, however long the template is.
    EXPECT_EQ(render(std::string(70000, 'x')).size(), board::kMaxRenderedText);
}

}  // namespace
