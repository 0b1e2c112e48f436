/*
 * Checks that recognise_puzzle reads a puzzle back from text. Every form the program writes, and
 * several spreadsheet exports, are generated from known digits and must yield the same 81 values,
 * the caption wherever one was added, and the right letter mode. Parameterised pasted layouts
 * cover frames, placeholders, titles, trailing notes and texts that must be refused. Further tests
 * pin field rows, caption rules, letters and own symbols, the length limits and cleaned_text.
 * Sample puzzles come from test_support's data sets, and the Project Euler test skips itself when
 * its file is absent.
 */
#include "board/text_recogniser.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/text_fields.h"
#include "board/text_forms.h"
#include "tests/support/data_sets.h"

namespace {

using board::RecognisedPuzzle;

const board::Symbols kLetters = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'};

std::optional<RecognisedPuzzle> recognise(std::string_view text) {
    return board::recognise_puzzle(text, kLetters, 0);
}

std::string values_text(const RecognisedPuzzle& puzzle) {
    std::string out;
    // Assumes values from 0 to 9, with 0 written as '0' for an empty cell.
    for (const auto v : puzzle.values) out += static_cast<char>('0' + v);
    return out;
}

constexpr std::string_view kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

// The blocks of a puzzle given as 81 digits.
struct Blocks {
    board::VAL val{};
    board::PUZZLE puzzle{};
};

Blocks blocks_of(std::string_view digits, std::string_view caption, bool letters) {
    Blocks b;
    // Fills V from index 1 as the text_forms fixture does, so digit k-1 becomes cell k. Letter
    // mode only sets MODUS and leaves KEYSEQUENCE untouched, so the writers fall back to A to I.
    for (int k = 1; k <= board::kCells; ++k)
        b.val.V[k] = static_cast<std::uint8_t>(digits[static_cast<std::size_t>(k - 1)] - '0');
    board::set_field_text(b.val.CAPTION, caption);
    if (letters) b.puzzle.MODUS = board::kLetterMode;
    return b;
}

// Every form the program writes, with the caption where it can stand.
std::vector<std::pair<std::string, std::string>> written_forms(const Blocks& b,
                                                               std::string_view caption) {
    const std::string cap(caption);
    const std::string framed = board::framed_grid(b.val, b.puzzle);
    const std::string dotted = board::character_grid(b.val, b.puzzle, '.');
    const std::string dashed = board::character_grid(b.val, b.puzzle, '-');
    const std::string line = board::single_line(b.val, b.puzzle);
    std::vector<std::pair<std::string, std::string>> forms = {
        {"framed", framed}, {"dotted", dotted}, {"dashed", dashed}, {"line", line}};
    // Without a caption only the four bare forms are returned.
    if (caption.empty()) return forms;
    // Framed and dashed grids get a caption only before them; the dotted grid and the single line
    // get one before and after.
    forms.push_back({"caption + framed", cap + "\r\n" + framed});
    // A .txt file as the reader hands it over: CR, grid, caption, CR.
    forms.push_back({"txt file", "\r" + framed + cap + "\r\n\r\n\r"});
    forms.push_back({"caption + dotted", cap + "\r\n" + dotted});
    forms.push_back({"dotted + caption", dotted + cap + "\r\n"});
    forms.push_back({"caption + dashed", cap + "\r\n" + dashed});
    forms.push_back({"caption + line", cap + "\r\n" + line});
    forms.push_back({"line + caption", line + cap + "\r\n"});
    return forms;
}

// A spreadsheet's export: a row a line, a field a cell, an empty field for an
// empty cell, as letters in letter mode.
std::string field_rows(std::string_view digits, bool letters, char separator,
                       std::string_view row_end = "\r\n") {
    std::string out;
    // Position k % 9 == 8 is the ninth field of a row, so each row is eight separators and then
    // row_end. For example "400030000" gives "4,,,,3,,,,", and in letter mode '5' becomes 'A' + 4,
    // which is 'E'.
    for (std::size_t k = 0; k < 81; ++k) {
        const char d = digits[k];
        if (d != '0') out += letters ? static_cast<char>('A' + (d - '1')) : d;
        out += k % 9 == 8 ? row_end : std::string_view(&separator, 1);
    }
    return out;
}

// The forms of other programs the recogniser reads too.
std::vector<std::pair<std::string, std::string>> exported_forms(std::string_view digits,
                                                                std::string_view caption,
                                                                bool letters) {
    const std::string cap(caption);
    std::vector<std::pair<std::string, std::string>> forms = {
        {"comma fields", field_rows(digits, letters, ',')},
        {"semicolon fields", field_rows(digits, letters, ';', "\n")},
        {"tab fields", field_rows(digits, letters, '\t')},
        {"comma fields ending in a separator", field_rows(digits, letters, ',', ",\r\n")}};
    if (caption.empty()) return forms;
    // The caption row has eight commas, making nine fields like a puzzle row. forms[0] and
    // forms[1] are the comma and semicolon forms, so the order of the list above must be kept.
    forms.push_back({"caption + comma fields", cap + ",,,,,,,,\r\n" + forms[0].second});
    forms.push_back({"semicolon fields + caption", forms[1].second + cap + "\n"});
    return forms;
}

void expect_round_trips(const std::vector<test_support::DataPuzzle>& sample) {
    // Captions cycle by puzzle index, so every fourth puzzle runs without one. The others cover a
    // caption holding digits, a plain word and one holding a tab.
    const std::string_view captions[] = {"", "top1465 no. 1", "Sudoku", "Diabolical\tpuzzle 42"};
    int checked = 0;
    for (std::size_t i = 0; i < sample.size(); ++i) {
        std::string digits;
        for (const auto v : sample[i].puzzle) digits += static_cast<char>('0' + v);
        const std::string_view caption = captions[i % std::size(captions)];
        // Each puzzle is written in digit mode and in letter mode, and both the written and the
        // exported forms are read back.
        for (const bool letters : {false, true}) {
            const Blocks b = blocks_of(digits, caption, letters);
            auto forms = written_forms(b, caption);
            for (auto& form : exported_forms(digits, caption, letters))
                forms.push_back(std::move(form));
            for (const auto& [name, text] : forms) {
                const auto found = recognise(text);
                // A failing ASSERT returns from this helper, so the first wrong form ends the
                // whole sample, with its name, mode and text in the message.
                ASSERT_TRUE(found) << name << " letters=" << letters << "\n" << text;
                ASSERT_EQ(values_text(*found), digits) << name << " letters=" << letters << "\n"
                                                       << text;
                // Only the forms whose name mentions "caption", plus the txt file, carry a
                // caption; every other form must yield an empty one.
                const bool captioned =
                    name.find("caption") != std::string::npos || name == "txt file";
                EXPECT_EQ(found->caption, captioned ? caption : "") << name << "\n" << text;
                // An all-zero puzzle shows no letter, so letter mode is expected only when letters
                // were written and some cell is filled.
                EXPECT_EQ(found->letter_mode, letters && digits != std::string(81, '0')) << name;
                ++checked;
            }
        }
    }
    // Keeps an empty sample from passing with nothing checked.
    EXPECT_GT(checked, 0);
}

TEST(TextRecogniser, ReadsBackEveryWrittenFormOf17CluePuzzles) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "17-clue.txt", 300);
    expect_round_trips(sample);
}

TEST(TextRecogniser, ReadsBackEveryWrittenFormOfTop1465) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "top1465.txt", 300);
    expect_round_trips(sample);
}

TEST(TextRecogniser, ReadsBackEveryWrittenFormOfExchangePuzzles) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "exchange-diabolical.txt", 400);
    expect_round_trips(sample);
}

TEST(TextRecogniser, ReadsBackTheEmptyBoard) {
    const std::string empty(81, '0');
    // Digit mode only and no caption; only the values are compared.
    auto forms = written_forms(blocks_of(empty, "", false), "");
    for (auto& form : exported_forms(empty, "", false)) forms.push_back(std::move(form));
    for (const auto& [name, text] : forms) {
        const auto found = recognise(text);
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(values_text(*found), empty) << name;
    }
}

// Layouts as people paste them; "" = not a puzzle.
struct Layout {
    const char* name;
    std::string text;
    std::string_view values;
    std::string_view caption;
};

std::string rows(std::initializer_list<std::string_view> lines) {
    std::string out;
    // Ends every line with LF alone, unlike the CRLF of the written forms.
    for (const auto line : lines) out.append(line).append("\n");
    return out;
}

class PastedLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(PastedLayouts, ReadAsTheyShow) {
    const Layout& layout = GetParam();
    const auto found = recognise(layout.text);
    // An empty expected value string marks a text that must be refused.
    if (layout.values.empty()) {
        EXPECT_FALSE(found) << layout.text;
        return;
    }
    ASSERT_TRUE(found) << layout.text;
    EXPECT_EQ(values_text(*found), layout.values);
    EXPECT_EQ(found->caption, layout.caption);
}

// Each case is named by its name field, which gtest requires to hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    TextRecogniser, PastedLayouts,
    ::testing::Values(
        Layout{"plus_dash_frame_with_blanks",
               rows({"+-------+-------+-------+", "| 5 3 . | . 7 . | . . . |",
                     "| 6 . . | 1 9 5 | . . . |", "| . 9 8 | . . . | . 6 . |",
                     "+-------+-------+-------+", "| 8 . . | . 6 . | . . 3 |",
                     "| 4 . . | 8 . 3 | . . 1 |", "| 7 . . | . 2 . | . . 6 |",
                     "+-------+-------+-------+", "| . 6 . | . . . | 2 8 . |",
                     "| . . . | 4 1 9 | . . 5 |", "| . . . | . 8 . | . 7 9 |",
                     "+-------+-------+-------+"}),
               kPuzzle, ""},
        Layout{"zeros_nine_lines",
               rows({"530070000", "600195000", "098000060", "800060003", "400803001", "700020006",
                     "060000280", "000419005", "000080079"}),
               kPuzzle, ""},
        Layout{"title_line_then_zeros",
               rows({"Grid 01", "530070000", "600195000", "098000060", "800060003", "400803001",
                     "700020006", "060000280", "000419005", "000080079"}),
               kPuzzle, "Grid 01"},
        Layout{"blank_cells_and_pipes",
               rows({"53 | 7 |   ", "6  |195|   ", " 98|   | 6 ", "8  | 6 |  3", "4  |8 3|  1",
                     "7  | 2 |  6", " 6 |   |28 ", "   |419|  5", "   | 8 | 79"}),
               kPuzzle, ""},
        Layout{"stars_and_extra_blank_columns",
               rows({"*-----------*", "|53.|.7.|...|", "|6..|195|...|", "|.98|...|.6.|",
                     "|---+---+---|", "|8..|.6.|..3|", "|4..|8.3|..1|", "|7..|.2.|..6|",
                     "|---+---+---|", "|.6.|...|28.|", "|...|419|..5|", "|...|.8.|.79|",
                     "*-----------*"}),
               kPuzzle, ""},
        Layout{"line_with_trailing_note", std::string(kPuzzle) + "\r\nSolved in 3 minutes\r\n",
               kPuzzle, "Solved in 3 minutes"},
        Layout{"data_file_line", std::string(kPuzzle) + ":1:" + std::string(81, '1') + "\n",
               kPuzzle, ""},
        Layout{"line_with_rating_after_blank", std::string(kPuzzle) + " 9.3\n", kPuzzle, ""},
        Layout{"line_with_tab_field", std::string(kPuzzle) + "\t#42\n", kPuzzle, ""},
        Layout{"hash_header_before_rows",
               "# from a collection\n# rating 4.2\n" +
                   rows({"53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1",
                         "7...2...6", ".6....28.", "...419..5", "....8..79"}),
               kPuzzle, ""},
        Layout{"eight_rows_is_no_puzzle",
               rows({"53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1", "7...2...6",
                     ".6....28.", "...419..5"}),
               "", ""},
        Layout{"prose_is_no_puzzle", "Hello, this is not a sudoku at all.\n", "", ""},
        Layout{"line_of_80_is_no_puzzle", std::string(kPuzzle.substr(0, 80)) + "\n", "", ""},
        Layout{"blanks_only", "      ", "", ""}),
    [](const auto& test) { return std::string(test.param.name); });

// A spreadsheet's export, one row a line with an empty field for an empty
// cell, was read by character positions into another puzzle.
constexpr std::string_view kFourThree =
    "400030000600195000098000060800060003400803001700020006060000280000419005000080079";

TEST(TextRecogniser, ReadsSpreadsheetRowsByTheirFields) {
    const std::string rows = field_rows(kFourThree, false, ',');
    // Pins the shape to be read by fields. Row 1 is ten characters and row 2 twelve, so counting
    // character positions would not give nine cells per row.
    ASSERT_TRUE(rows.starts_with("4,,,,3,,,,\r\n6,,,1,9,5,,,\r\n"));
    // The rows alone, the rows wrapped in CRs, the rows after a caption row, and the rows before a
    // caption with one trailing comma must all give the same values.
    for (const std::string& text :
         {rows, "\r" + rows + "\r", "Sudoku,,,,,,,,\r\n" + rows, rows + "Sudoku,\r\n"}) {
        const auto found = recognise(text);
        ASSERT_TRUE(found) << text;
        EXPECT_EQ(values_text(*found), kFourThree) << text;
        EXPECT_EQ(found->caption, text.find("Sudoku") == std::string::npos ? "" : "Sudoku");
    }
    // Blanks around a value, "0" or "." in a field, and letters.
    std::string spaced = rows;
    // Each ',' becomes " , ". The next search starts at at + 3, just past the inserted text, so
    // the same comma is never found again.
    for (std::size_t at = spaced.find(','); at != std::string::npos; at = spaced.find(',', at + 3))
        spaced.replace(at, 1, " , ");
    // A '#' header line comes first, and the spaced rows must still read as fields.
    const auto with_blanks = recognise("# exported\n" + spaced);
    ASSERT_TRUE(with_blanks);
    EXPECT_EQ(values_text(*with_blanks), kFourThree);
    // Letter fields separated by ';' with CRLF row ends give back the digits and set letter mode.
    const auto letters = recognise(field_rows(kFourThree, true, ';'));
    ASSERT_TRUE(letters);
    EXPECT_EQ(values_text(*letters), kFourThree);
    EXPECT_TRUE(letters->letter_mode);
}

// Rows in fields that do not make nine rows of nine fields are refused, never
// read by positions into some other puzzle.
TEST(TextRecogniser, RefusesFieldRowsItCannotReadWithCertainty) {
    std::vector<std::string> lines;
    const std::string rows = field_rows(kFourThree, false, ',', "\n");
    // Cuts the LF-ended rows back into nine lines without their LF; every row ends in LF, so find
    // never returns npos here.
    for (std::size_t begin = 0; begin < rows.size();) {
        const std::size_t end = rows.find('\n', begin);
        lines.push_back(rows.substr(begin, end - begin));
        begin = end + 1;
    }
    ASSERT_EQ(lines.size(), 9u);
    const auto text_of = [](const std::vector<std::string>& some) {
        std::string text;
        for (const std::string& line : some) text += line + "\n";
        return text;
    };
    std::vector<std::string> missing_field = lines;
    missing_field[4].erase(1, 1);  // "4,,8,,3,,,1": eight fields
    std::vector<std::string> two_digit_field = lines;
    // Prefixing row 2 makes its first field "16", two digits in one cell.
    two_digit_field[1].insert(0, "1");  // "16,,,1,9,5,,,"
    std::vector<std::string> ten_rows = lines;
    // A tenth row of nine empty fields.
    ten_rows.emplace_back(",,,,,,,,");
    const std::vector<std::string> eight_rows(lines.begin(), lines.end() - 1);
    std::vector<std::string> two_captions = lines;
    // One caption row before the rows is read in the test above; here two such rows come first.
    two_captions.insert(two_captions.begin(), {"A,,", "B,,"});
    for (const auto& variant : {missing_field, two_digit_field, ten_rows, eight_rows, two_captions})
        EXPECT_FALSE(recognise(text_of(variant))) << text_of(variant);
}

// A grid of exactly nine by nine characters keeps its meaning even when "," is
// its placeholder and a row of it looks like fields.
TEST(TextRecogniser, ReadsANineByNineGridWithCommasForEmptyCells) {
    std::string digits(kPuzzle);
    // Row 9 becomes "000080000", which turns into ",,,,8,,,,": eight commas, the same shape as a
    // row of nine fields.
    digits.replace(72, 9, "000080000");
    std::string text;
    for (std::size_t r = 0; r < 9; ++r) {
        std::string row = digits.substr(r * 9, 9);
        std::replace(row.begin(), row.end(), '0', ',');
        text += row + "\n";
    }
    ASSERT_NE(text.find("\n,,,,8,,,,\n"), std::string::npos);
    const auto found = recognise(text);
    ASSERT_TRUE(found);
    // Every row is nine characters, so the text must be read as a character grid with each ',' an
    // empty cell.
    EXPECT_EQ(values_text(*found), digits);
}

// Faults of the literal rules, each shown by the input that shows it.
TEST(TextRecogniser, ReadsTheZeroLineInLetterMode) {
    // 81 characters mixing letters with '0' for empty cells: A to F read as 1 to 6 around the
    // zeros, giving "12003000456".
    const auto found = recognise("AB00C000DEF" + std::string(70, '0'));
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->letter_mode);
    EXPECT_EQ(values_text(*found).substr(0, 11), "12003000456");
}

TEST(TextRecogniser, KeepsIdenticalEmptyRowsOfAFramedGridWithCaption) {
    // Rows 2 to 4 and 6 to 8 are empty, so the framed grid holds identical "|...|...|...|" rows
    // beside identical borders. With the caption there are fourteen lines to cut back, and only
    // borders may go.
    const std::string digits =
        "123000000" + std::string(27, '0') + "000456000" + std::string(27, '0') + "000000789";
    const Blocks b = blocks_of(digits, "Two empty rows", false);
    const auto found = recognise("Two empty rows\r\n" + board::framed_grid(b.val, b.puzzle));
    ASSERT_TRUE(found);
    EXPECT_EQ(values_text(*found), digits);
    EXPECT_EQ(found->caption, "Two empty rows");
}

TEST(TextRecogniser, KeepsTheOuterColumnsOfAFramedGridWhoseEdgesAreEmpty) {
    std::string digits(81, '0');
    for (int r = 0; r < 9; ++r)
        digits[static_cast<std::size_t>(r * 9 + 1 + r % 7)] = static_cast<char>('1' + r);
    const Blocks b = blocks_of(digits, "", false);
    const auto found = recognise(board::framed_grid(b.val, b.puzzle));
    ASSERT_TRUE(found);
    EXPECT_EQ(values_text(*found), digits);
}

TEST(TextRecogniser, TakesAThirteenCharacterCaptionAfterALetterGrid) {
    // The caption is thirteen characters, as long as a framed grid line, and the file has the
    // CR-wrapped .txt shape.
    const Blocks b = blocks_of(kPuzzle, "top1465 no. 1", true);
    std::string file = "\r";
    file += board::framed_grid(b.val, b.puzzle);
    file += "top1465 no. 1\r\n\r\n\r";
    const auto found = recognise(file);
    ASSERT_TRUE(found);
    EXPECT_EQ(values_text(*found), kPuzzle);
    EXPECT_EQ(found->caption, "top1465 no. 1");
    EXPECT_TRUE(found->letter_mode);
}

TEST(TextRecogniser, DecidesLetterModeByTheLettersOutsideTheCaption) {
    const Blocks b = blocks_of(kPuzzle, "", true);
    // The caption holds five digits and no letter from A to I, while the line after it is written
    // in letter mode; letter mode must still be chosen.
    const auto found = recognise("top1465 no. 1\r\n" + board::single_line(b.val, b.puzzle));
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->letter_mode);
    EXPECT_EQ(values_text(*found), kPuzzle);
}

// Edge cases of the rules themselves.
TEST(TextRecogniser, TakesNoCaptionThatStartsWithADigit) {
    const Blocks b = blocks_of(kPuzzle, "", false);
    // "1. Puzzle" is not taken as the caption, yet the grid after it is still read.
    const auto found = recognise("1. Puzzle\r\n" + board::character_grid(b.val, b.puzzle, '.'));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->caption, "");
}

TEST(TextRecogniser, KeepsTabsAndCaseOfTheCaption) {
    const Blocks b = blocks_of(kPuzzle, "", false);
    // split_lines upper-cases its line copies and turns tabs into spaces, so the caption must come
    // from the text as given.
    const auto found = recognise("My\tpuzzle\r\n" + board::framed_grid(b.val, b.puzzle));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->caption, "My\tpuzzle");
}

TEST(TextRecogniser, TakesLettersInLowerCaseAndOwnSymbols) {
    const board::Symbols symbols = {'#', '$', '%', '&', '@', '!', '?', '+', '='};
    // The nine own symbols map to 1 to 9 in the order given and '.' maps to 0, as the tenth value
    // shows.
    const auto found = board::recognise_puzzle("#$%&@!?+=" + std::string(72, '.'), symbols, 0);
    ASSERT_TRUE(found);
    EXPECT_EQ(values_text(*found).substr(0, 10), "1234567890");
    EXPECT_TRUE(found->letter_mode);
    // Lower-case a to i are taken as the symbols A to I.
    const auto lower = recognise("abcdefghi" + std::string(72, '.'));
    ASSERT_TRUE(lower);
    EXPECT_EQ(values_text(*lower).substr(0, 10), "1234567890");
}

TEST(TextRecogniser, ReadsOnlyTheFirst2000Characters) {
    const std::string padding(1990, 'x');
    // 1990 x's, a line break and the puzzle end at character 2072, so the first 2000 characters
    // hold only 9 of its 81 digits. The reverse order keeps the whole puzzle inside the limit.
    EXPECT_FALSE(recognise(padding + "\n" + std::string(kPuzzle)));
    EXPECT_TRUE(recognise(std::string(kPuzzle) + "\n" + padding));
}

TEST(TextRecogniser, IgnoresCharactersBeyondTheHundredthOfALine) {
    const std::string long_line(150, '.');
    EXPECT_FALSE(recognise(long_line));
    // 81 digits and 19 x's make a line of exactly 100 characters, which is still refused.
    EXPECT_FALSE(recognise(std::string(kPuzzle) + std::string(19, 'x') + "\n"));
}

TEST(TextRecogniser, CleanedCopyDropsCommentsAndCutsFields) {
    // The '#' line goes, "# note" and the blanks before it are cut from "abc", the blank line is
    // dropped and the field after ':' goes; each kept line ends in CRLF.
    EXPECT_EQ(board::cleaned_text("# head\nabc # note\t \n\n" + std::string(81, '1') + ":x\n"),
              "abc\r\n" + std::string(81, '1') + "\r\n");
    // A line of 82 digits is kept whole, since cleaning does not cut by length.
    EXPECT_EQ(board::cleaned_text(std::string(82, '1')), std::string(82, '1') + "\r\n");
}

// A real layout: a "Grid NN" title line, then nine rows with "0" for empty.
TEST(TextRecogniser, ReadsEveryGridOfTheProjectEulerFile) {
    std::ifstream file(test_support::data_dir() + "/project-euler-96.txt");
    if (!file) GTEST_SKIP() << "project-euler-96.txt not found in " << test_support::data_dir();
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    // Fifty grids of ten lines each: a title line, then nine rows of digits.
    ASSERT_EQ(lines.size(), 500u);
    for (std::size_t at = 0; at < lines.size(); at += 10) {
        std::string text;
        std::string digits;
        for (std::size_t i = at; i < at + 10; ++i) {
            text += lines[i] + "\r\n";
            // The title line is left out of the digits and expected back as the caption.
            if (i > at) digits += lines[i];
        }
        const auto found = recognise(text);
        ASSERT_TRUE(found) << lines[at];
        EXPECT_EQ(values_text(*found), digits) << lines[at];
        EXPECT_EQ(found->caption, lines[at]);
    }
}

}  // namespace
