/*
 * Checks each text exporter of board/text_forms against one fixed puzzle by comparing with exact
 * expected strings. The exporters cover a framed grid, grids with a chosen placeholder character,
 * the single 81-digit line, an RTF document, an HTML page and a PHP script that echoes that page.
 * The fixture fills the value block from kPuzzle and sets the caption. Each test passes that block
 * with a default puzzle block, changing only the mode or the symbol table where it needs letters.
 * The last test uses a caption and symbols full of special characters to show how the RTF, HTML
 * and PHP forms each escape them.
 */
#include "board/text_forms.h"

#include <string>

#include <gtest/gtest.h>

#include "board/text_fields.h"

namespace {

// The puzzle row by row as 81 digits, with 0 for an empty cell. Every expected grid below is this
// same puzzle, so row 1 reads 5 3 . | . 7 . | . . .
constexpr std::string_view kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

class TextForms : public ::testing::Test {
  protected:
    TextForms() {
        // V is filled from index 1 to kCells, so digit k-1 of kPuzzle lands in cell k; for example
        // V[1]=5, V[2]=3 and V[3]=0.
        for (int k = 1; k <= board::kCells; ++k)
            val.V[k] = static_cast<std::uint8_t>(kPuzzle[static_cast<std::size_t>(k - 1)] - '0');
        // The caption shows only in the RTF, HTML and PHP forms; the plain-text forms tested here
        // leave it out.
        board::set_field_text(val.CAPTION, "Easy one");
    }
    board::VAL val{};
    // Value-initialised; the digit tests rely on this default not being letter mode.
    board::PUZZLE puzzle{};
};

TEST_F(TextForms, FramedGrid) {
    // Thirteen lines, each ending in CRLF: a border before each band of three rows and after the
    // last band, a pipe before each box column and at the line end, and '.' for every empty cell.
    EXPECT_EQ(board::framed_grid(val, puzzle),
              "+---+---+---+\r\n"
              "|53.|.7.|...|\r\n"
              "|6..|195|...|\r\n"
              "|.98|...|.6.|\r\n"
              "+---+---+---+\r\n"
              "|8..|.6.|..3|\r\n"
              "|4..|8.3|..1|\r\n"
              "|7..|.2.|..6|\r\n"
              "+---+---+---+\r\n"
              "|.6.|...|28.|\r\n"
              "|...|419|..5|\r\n"
              "|...|.8.|.79|\r\n"
              "+---+---+---+\r\n");
}

TEST_F(TextForms, FramedGridInLetterModeUsesTheSymbols) {
    puzzle.MODUS = board::kLetterMode;
    val.KEYSEQUENCE[2] = '$';  // symbol 3; the others missing, so "A".."I"
    // The first line, "+---+---+---+\r\n", is 15 characters, so substr(15, 15) is exactly row 1.
    // There 5 becomes E, 3 becomes the '$' set for symbol 3, and 7 becomes G.
    EXPECT_EQ(board::framed_grid(val, puzzle).substr(15, 15), "|E$.|.G.|...|\r\n");
}

TEST_F(TextForms, DottedDashedAndLine) {
    // The placeholder argument stands for each empty cell and no frame is drawn. The single line
    // below still writes 0 for empty cells, whatever placeholder the grids use.
    EXPECT_EQ(board::character_grid(val, puzzle, '.'),
              "53..7....\r\n6..195...\r\n.98....6.\r\n8...6...3\r\n4..8.3..1\r\n"
              "7...2...6\r\n.6....28.\r\n...419..5\r\n....8..79\r\n");
    EXPECT_EQ(board::character_grid(val, puzzle, '-'),
              "53--7----\r\n6--195---\r\n-98----6-\r\n8---6---3\r\n4--8-3--1\r\n"
              "7---2---6\r\n-6----28-\r\n---419--5\r\n----8--79\r\n");
    EXPECT_EQ(board::single_line(val, puzzle), std::string(kPuzzle) + "\r\n");
}

TEST_F(TextForms, EmptyBoard) {
    const board::VAL empty{};
    // An all-zero value block still gives full-size output: 81 zeros, or nine rows of nine dots.
    EXPECT_EQ(board::single_line(empty, puzzle), std::string(81, '0') + "\r\n");
    std::string dots;
    for (int row = 0; row < 9; ++row) dots += ".........\r\n";
    EXPECT_EQ(board::character_grid(empty, puzzle, '.'), dots);
}

TEST_F(TextForms, Rtf) {
    // Every table cell carries the same single border on all four sides, followed by its right
    // edge.
    const std::string cell =
        "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clbrdrb\\brdrw15\\brdrs"
        "\\clbrdrr\\brdrw15\\brdrs \\cellx";
    std::string expected =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 arial;}"
        "{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}}\r\n"
        "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}\r\n"
        "\\viewkind4\\uc1\\pard\\qc\\cf1\\highlight2\\f0\\fs28 Easy one\\fs20\\par\r\n"
        "\\pard\\par\r\n"
        "\\trowd\\trgaph70\\trleft650\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 "
        "\\trbrdrb\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 ";
    // Right edges step by 567 twips from 1217, and 1217 is itself 567 beyond the \trleft650 row
    // offset, so all nine cells are equally wide.
    for (const char* edge :
         {"1217", "1784", "2351", "2918", "3485", "4052", "4619", "5186", "5753"})
        expected += cell + edge;
    expected += "\\pard\\intbl\\nowidctlpar\\lang1044\\f1";
    // Row 1 has no row-start flag; later rows give their first value "\intbl ".
    expected += " 5\\cell 3\\cell\\cell\\cell 7\\cell\\cell\\cell\\cell\\cell\\row\r\n";
    expected += "\\intbl 6\\cell\\cell\\cell 1\\cell 9\\cell 5\\cell\\cell\\cell\\cell\\row\r\n";
    // A row whose first cell is empty starts straight with "\cell", as rows 3, 7, 8 and 9 do. A
    // filled cell is written " v\cell" and an empty one as a bare "\cell".
    expected += "\\cell 9\\cell 8\\cell\\cell\\cell\\cell\\cell 6\\cell\\cell\\row\r\n";
    expected += "\\intbl 8\\cell\\cell\\cell\\cell 6\\cell\\cell\\cell\\cell 3\\cell\\row\r\n";
    expected += "\\intbl 4\\cell\\cell\\cell 8\\cell\\cell 3\\cell\\cell\\cell 1\\cell\\row\r\n";
    expected += "\\intbl 7\\cell\\cell\\cell\\cell 2\\cell\\cell\\cell\\cell 6\\cell\\row\r\n";
    expected += "\\cell 6\\cell\\cell\\cell\\cell\\cell 2\\cell 8\\cell\\cell\\row\r\n";
    expected += "\\cell\\cell\\cell 4\\cell 1\\cell 9\\cell\\cell\\cell 5\\cell\\row\r\n";
    expected += "\\cell\\cell\\cell\\cell 8\\cell\\cell\\cell 7\\cell 9\\cell\\row\r\n";
    // The closing paragraph resets language and font before the RTF group closes.
    expected += "\\pard\\lang1033\\f0\\par\r\n}\r\n";
    EXPECT_EQ(board::rtf_document(val, puzzle), expected);
}

// Written out cell by cell: widths in row 1, "align" on filled cells, the
// four boxes beside the middle box shaded.
constexpr std::string_view kHtml =
    "<html>\r\n<head>\r\n<title>Sudoku</title>\r\n</head>\r\n<body>\r\n\r\n<h3>Easy one</h3>\r\n"
    "<table border=\"1\">"
    "\r\n <tr>"
    "\r\n  <td width=\"17\" align=\"center\">5</td>"
    "\r\n  <td width=\"17\" align=\"center\">3</td>"
    "\r\n  <td width=\"17\">&nbsp;</td>"
    "\r\n  <td width=\"17\" style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td width=\"17\" align=\"center\" style=\"background-color:#DCDCDC\">7</td>"
    "\r\n  <td width=\"17\" style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td width=\"17\">&nbsp;</td>"
    "\r\n  <td width=\"17\">&nbsp;</td>"
    "\r\n  <td width=\"17\">&nbsp;</td> \r\n </tr>"
    "\r\n <tr>"
    "\r\n  <td align=\"center\">6</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td align=\"center\" style=\"background-color:#DCDCDC\">1</td>"
    "\r\n  <td align=\"center\" style=\"background-color:#DCDCDC\">9</td>"
    "\r\n  <td align=\"center\" style=\"background-color:#DCDCDC\">5</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td>&nbsp;</td> \r\n </tr>"
    "\r\n <tr>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td align=\"center\">9</td>"
    "\r\n  <td align=\"center\">8</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td align=\"center\">6</td>"
    "\r\n  <td>&nbsp;</td> \r\n </tr>"
    "\r\n <tr>"
    "\r\n  <td align=\"center\" style=\"background-color:#DCDCDC\">8</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td align=\"center\">6</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td align=\"center\" style=\"background-color:#DCDCDC\">3</td> \r\n </tr>"
    "\r\n <tr>"
    "\r\n  <td align=\"center\" style=\"background-color:#DCDCDC\">4</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td align=\"center\">8</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td align=\"center\">3</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td align=\"center\" style=\"background-color:#DCDCDC\">1</td> \r\n </tr>"
    "\r\n <tr>"
    "\r\n  <td align=\"center\" style=\"background-color:#DCDCDC\">7</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td align=\"center\">2</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td align=\"center\" style=\"background-color:#DCDCDC\">6</td> \r\n </tr>"
    "\r\n <tr>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td align=\"center\">6</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td align=\"center\">2</td>"
    "\r\n  <td align=\"center\">8</td>"
    "\r\n  <td>&nbsp;</td> \r\n </tr>"
    "\r\n <tr>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td align=\"center\" style=\"background-color:#DCDCDC\">4</td>"
    "\r\n  <td align=\"center\" style=\"background-color:#DCDCDC\">1</td>"
    "\r\n  <td align=\"center\" style=\"background-color:#DCDCDC\">9</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td align=\"center\">5</td> \r\n </tr>"
    "\r\n <tr>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td align=\"center\" style=\"background-color:#DCDCDC\">8</td>"
    "\r\n  <td style=\"background-color:#DCDCDC\">&nbsp;</td>"
    "\r\n  <td>&nbsp;</td>"
    "\r\n  <td align=\"center\">7</td>"
    "\r\n  <td align=\"center\">9</td> \r\n </tr>"
    "\r\n</table>\r\n\r\n</body>\r\n</html>\r\n";

TEST_F(TextForms, Html) {
    // Compared whole, so any change to the spacing, attribute order or line endings of html_page
    // fails here.
    EXPECT_EQ(board::html_page(val, puzzle), kHtml);
}

TEST_F(TextForms, PhpEchoesThePageWithQuotesEscaped) {
    const std::string page(kHtml);
    std::string quoted;
    // The expected script is the HTML page with a backslash before every double quote. kHtml holds
    // no backslash or '$', so quotes are the only characters this test needs escaped.
    for (const char c : page) {
        if (c == '"') quoted += '\\';
        quoted += c;
    }
    // The page is wrapped in a PHP echo of one double-quoted string, between "<?php" and "?>"
    // lines that each end in CRLF.
    EXPECT_EQ(board::php_script(val, puzzle), "<?php\r\necho \"" + quoted + "\";\r\n?>\r\n");
}

TEST_F(TextForms, ExportsEscapeCaptionAndSymbols) {
    // A caption with braces, '$', '<', '&', a double quote and a trailing backslash touches every
    // escape of the three forms at once.
    board::set_field_text(val.CAPTION, "{${phpinfo()}} a<b & \"c\\");
    puzzle.MODUS = board::kLetterMode;
    // The first row starts with 5, 3, two empty cells and 7.
    val.KEYSEQUENCE[4] = '<';
    // A symbol's index is its value minus one: index 4 is value 5, index 2 is value 3 and index 6
    // is value 7, so row 1 reads '<', '{', two empty cells, '$'.
    val.KEYSEQUENCE[2] = '{';
    val.KEYSEQUENCE[6] = '$';
    const std::string rtf = board::rtf_document(val, puzzle);
    // RTF escapes '{', '}' and '\' with a backslash and passes '$', '<', '&' and '"' through
    // unchanged, so the caption ends in "c\\" before \fs20.
    EXPECT_NE(rtf.find("\\fs28 \\{$\\{phpinfo()\\}\\} a<b & \"c\\\\\\fs20"), std::string::npos);
    EXPECT_NE(rtf.find("\\f1 <\\cell \\{\\cell\\cell\\cell $\\cell"), std::string::npos);
    const std::string html = board::html_page(val, puzzle);
    // HTML turns '<', '&' and '"' into entities and leaves braces, '$' and the backslash as they
    // are; the '<' symbol also becomes &lt; in its cell.
    EXPECT_NE(html.find("<h3>{${phpinfo()}} a&lt;b &amp; &quot;c\\</h3>"), std::string::npos);
    EXPECT_NE(html.find(">&lt;</td>"), std::string::npos);
    const std::string php = board::php_script(val, puzzle);
    // PHP applies the HTML escaping, then puts a backslash before '$' and before '\'. That breaks
    // the "{$" which would start interpolation inside the double-quoted echo, while a lone '{' is
    // left as it is.
    EXPECT_NE(php.find("<h3>{\\${phpinfo()}} a&lt;b &amp; &quot;c\\\\</h3>"), std::string::npos);
    EXPECT_NE(php.find(">{</td>"), std::string::npos);
    EXPECT_NE(php.find(">\\$</td>"), std::string::npos);
    EXPECT_EQ(php.find("{${"), std::string::npos);  // no unescaped interpolation
}

}  // namespace
