/*
 * Checks how parse_start_options turns a command line into StartOptions. It reads each switch by
 * its long or short name, makes a batch from a count plus an output file, and otherwise opens the
 * first plain argument. It refuses a bad file name, template, level, paper or time limit with an
 * error, and in each refusal tested the batch count is 0. Every test goes through the parse
 * helper, which supplies the program path and fixed program and working folders. is_format_name,
 * is_book_output and read_whole_number are checked against what the parser returns.
 */
#include "app/start_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/batch_writer.h"
#include "tests/support/temp_folder.h"

namespace {

using app::StartOptions;
using test_support::TempFolder;

// Ends in a slash, like the program folder the parser is given. std::filesystem compares paths
// element by element, so "/opt/redizi" without the slash would not equal program_folder below.
const std::filesystem::path kProgramFolder = "/opt/redizi/";
// Relative file arguments are joined to this folder and normalised, so "puzzle.sdk" becomes
// "/home/user/work/puzzle.sdk" and "../x.sdk" becomes "/home/user/x.sdk".
const std::filesystem::path kWorkingFolder = "/home/user/work";

// Puts a program path in front as the first argument, so each case lists only what follows it.
// program_folder can be replaced by a real temporary folder where templates must exist on disk.
StartOptions parse(std::vector<const char*> arguments,
                   const std::filesystem::path& program_folder = kProgramFolder) {
    arguments.insert(arguments.begin(), "/opt/redizi/redizi");
    return app::parse_start_options(arguments, program_folder, kWorkingFolder);
}

// With only the program path, the options hold the default play list name, no language, no batch,
// no output and no tidy-up.
TEST(StartOptions, WithoutArgumentsNothingIsAsked) {
    const StartOptions options = parse({});
    EXPECT_EQ(options.program_folder, kProgramFolder);
    EXPECT_EQ(options.play_list, "ReDiZi.cfg");
    EXPECT_EQ(options.language, "");
    EXPECT_EQ(options.batch_count, 0);
    EXPECT_EQ(options.output_file, "");
    EXPECT_FALSE(options.tidy_up);
}

// Where both forms appear, the long one wins whatever the order. The language is cut to its first
// 23 characters, so the 26-letter alphabet loses "xyz".
TEST(StartOptions, ReadsPlayListAndLanguageLongFormFirst) {
    const StartOptions options =
        parse({"/list:short.cfg", "/playlist:long.cfg", "/lng:Deutsch", "/language:Norsk"});
    EXPECT_EQ(options.play_list, "long.cfg");
    EXPECT_EQ(options.language, "Norsk");
    EXPECT_EQ(parse({"/list:short.cfg", "/lng:Deutsch"}).language, "Deutsch");
    EXPECT_EQ(parse({"/language:abcdefghijklmnopqrstuvwxyz"}).language, "abcdefghijklmnopqrstuvw");
}

// A count and a file make a batch. A name without an extension gets ".txt" ("out" becomes
// "out.txt"), and one already ending in ".txt" in any case is kept. The template, level and
// symmetry take the defaults "txt", "*" and 1.
TEST(StartOptions, ShortFormsGiveABatchIntoATextFileBesideTheProgram) {
    const StartOptions options = parse({"/c:3", "/f:out"});
    EXPECT_EQ(options.batch_count, 3);
    EXPECT_EQ(options.output_file, "out.txt");
    EXPECT_EQ(options.template_name, "txt");
    EXPECT_EQ(options.level, "*");
    EXPECT_EQ(options.symmetry, 1);
    EXPECT_EQ(parse({"/c:1", "/f:Out.TXT"}).output_file, "Out.TXT");
    EXPECT_EQ(parse({"/c:1", "/f:ab"}).output_file, "ab.txt");
}

// Only a whole value that fits in 32 signed bits counts; empty text, letters, trailing junk and
// 2147483648 or more give 0. A long form giving 0 leaves the short form in charge ("/count:0" with
// "/c:5" gives 5), and a non-zero long form wins. -1 passes through, and without a file even
// "/count:4" ends at 0.
TEST(StartOptions, CountReadsOnlyWholeNumbersThatFitAndFallsBackToTheShortForm) {
    struct Case {
        std::vector<const char*> arguments;
        std::int32_t count;
    };
    const std::vector<Case> cases = {{{"/count:", "/f:x"}, 0},
                                     {{"/count:abc", "/f:x"}, 0},
                                     {{"/count:3x", "/f:x"}, 0},
                                     {{"/count:4294967295", "/f:x"}, 0},
                                     {{"/count:2147483648", "/f:x"}, 0},
                                     {{"/count:2147483647", "/f:x"}, 2147483647},
                                     {{"/count:-1", "/f:x"}, -1},
                                     {{"/count:", "/c:2", "/f:x"}, 2},
                                     {{"/count:0", "/c:5", "/f:x"}, 5},
                                     {{"/count:7", "/c:5", "/f:x"}, 7},
                                     {{"/count:4"}, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.arguments).batch_count, c.count) << c.arguments[0];
}

// "/file:" with nothing after the colon once wrote "/file:.txt" in the root folder.
TEST(StartOptions, FileSwitchWithNothingAfterTheColonIsRefusedWithTheUsage) {
    // The empty name is refused whatever the order of the switches, and even when a valid "/f:out"
    // follows the empty long form. The error carries the usage text and leaves no batch or output
    // name behind.
    for (const std::vector<const char*>& arguments : {std::vector<const char*>{"/c:1", "/file:"},
                                                      {"/f:", "/c:3", "/l:2"},
                                                      {"/count:2", "/file:", "/f:out"}}) {
        const StartOptions options = parse(arguments);
        ASSERT_TRUE(options.error) << arguments[1];
        EXPECT_TRUE(options.error->text.ends_with(" needs a file name")) << options.error->text;
        EXPECT_TRUE(options.error->with_usage);
        EXPECT_EQ(options.batch_count, 0);
        EXPECT_EQ(options.output_file, "");
    }
    EXPECT_TRUE(app::start_usage_text().starts_with("usage: redizi "));
    // Without a count the switch is not read at all.
    EXPECT_FALSE(parse({"/file:"}).error);
}

// With no batch, the first plain argument becomes the file to open, joined to the working folder
// and with its trailing blanks dropped. "did" is taken as the tidy-up request rather than as a
// file, so "../x.sdk" after it is the one opened.
TEST(StartOptions, TheFirstFileArgumentOpensWhenThereIsNoBatch) {
    EXPECT_EQ(parse({"/lng:Deutsch", "puzzle.sdk", "other.sdk"}).output_file,
              "/home/user/work/puzzle.sdk");
    EXPECT_EQ(parse({"/home/me/my puzzle.sdk  "}).output_file, "/home/me/my puzzle.sdk");
    EXPECT_EQ(parse({"did", "../x.sdk"}).output_file, "/home/user/x.sdk");
    EXPECT_TRUE(parse({"did"}).tidy_up);
    // A count without an output file is no batch, and takes no first argument.
    const StartOptions options = parse({"/c:3", "puzzle.sdk"});
    EXPECT_EQ(options.batch_count, 0);
    EXPECT_EQ(options.output_file, "");
}

// A bare template name is looked up in the program folder's TEMPLATE folder without regard to case
// and comes back as a full path ("page.tpl" finds "Page.tpl"). A path with a folder part stays as
// written, and a format name stays a format name. With any template given, the output name gets no
// ".txt" added.
TEST(StartOptions, TemplatesAreFormatNamesFilesOfTheTemplateFolderOrPaths) {
    TempFolder program;
    std::filesystem::create_directory(program / "TEMPLATE");
    test_support::write_file(program / "TEMPLATE" / "Page.tpl", "x");
    // Appending an empty element gives the folder a trailing slash, as kProgramFolder has.
    const std::filesystem::path folder = program.path() / "";

    const StartOptions named = parse({"/c:3", "/f:x.htm", "/t:page.tpl"}, folder);
    EXPECT_EQ(named.template_name, (program / "TEMPLATE" / "Page.tpl").string());
    EXPECT_EQ(named.output_file, "x.htm");
    std::filesystem::create_directory(program / "sub");
    test_support::write_file(program / "sub" / "a.tpl", "x");
    EXPECT_EQ(parse({"/c:3", "/f:x", "/template:sub/a.tpl"}, folder).template_name, "sub/a.tpl");
    for (const char* format : {"/t:htm", "/t:RTF", "/t:php", "/t:txt", "/t:sdk", "/t:pdf"}) {
        const StartOptions options = parse({"/c:3", "/f:x", format}, folder);
        EXPECT_TRUE(app::is_format_name(options.template_name)) << format;
        EXPECT_EQ(options.output_file, "x") << format;
    }
}

// A ".pdf" output is a book of the whole batch, its name kept as given.
TEST(StartOptions, APdfOutputIsABookWithoutATemplate) {
    TempFolder program;
    const std::filesystem::path folder = program.path() / "";
    struct Case {
        std::vector<const char*> arguments;
        std::string output_file;
        bool book;
    };
    // The book follows the last extension of the file name in any case, or the pdf format named by
    // "/t:". A bare "pdf" is a name rather than an extension, so it gets ".txt" and makes no book.
    const std::vector<Case> cases{
        {{"/c:3", "/f:book.pdf"}, "book.pdf", true},
        {{"/c:3", "/f:Book.PDF"}, "Book.PDF", true},
        {{"/c:3", "/f:book", "/t:pdf"}, "book", true},
        {{"/c:3", "/f:pdf"}, "pdf.txt", false},
        {{"/c:3", "/f:book.pdf.txt"}, "book.pdf.txt", false},
    };
    for (const Case& c : cases) {
        const StartOptions options = parse(c.arguments, folder);
        EXPECT_EQ(options.output_file, c.output_file) << c.output_file;
        EXPECT_EQ(app::is_book_output({options.output_file, options.template_name}), c.book)
            << c.output_file;
    }
}

// The paper name is lower-cased, and only a4 and letter are accepted. Any other value is an error
// that leaves no batch, and without the switch the paper stays empty.
TEST(StartOptions, PaperIsA4OrLetterInAnyCase) {
    EXPECT_EQ(parse({"/c:3", "/f:b.pdf", "/paper:Letter"}).paper, "letter");
    EXPECT_EQ(parse({"/c:3", "/f:b.pdf", "/PAPER:a4"}).paper, "a4");
    EXPECT_EQ(parse({"/c:3", "/f:b.pdf"}).paper, "");
    const StartOptions refused = parse({"/c:3", "/f:b.pdf", "/paper:a5"});
    ASSERT_TRUE(refused.error.has_value());
    EXPECT_EQ(refused.batch_count, 0);
}

// A missing template was found only after every puzzle had been generated.
TEST(StartOptions, ATemplateThatDoesNotExistIsRefusedBeforeTheRun) {
    TempFolder program;
    std::filesystem::create_directory(program / "TEMPLATE");
    // A folder whose name ends in ".tpl" is not a template file, so naming it by full path is
    // refused like a missing file.
    std::filesystem::create_directory(program / "folder.tpl");
    const std::filesystem::path folder = program.path() / "";
    // The cases cover a bare name looked up in TEMPLATE, a relative path, an absolute path and a
    // folder. Each error names the template but carries no usage text, unlike a malformed switch.
    const std::string missing[] = {"/t:new.tpl", "/t:sub/a.tpl", "/t:/nowhere/a.tpl",
                                   "/t:" + (program / "folder.tpl").string()};
    for (const std::string& switch_text : missing) {
        const StartOptions options = parse({"/c:3", "/f:x.htm", switch_text.c_str()}, folder);
        ASSERT_TRUE(options.error) << switch_text;
        EXPECT_TRUE(options.error->text.starts_with("the template ")) << options.error->text;
        EXPECT_TRUE(options.error->text.ends_with(" does not exist")) << options.error->text;
        EXPECT_FALSE(options.error->with_usage);
        EXPECT_EQ(options.batch_count, 0);
    }
    // The silent check (count -1) uses no template.
    EXPECT_FALSE(parse({"/c:-1", "/f:x.sdk", "/t:new.tpl"}, folder).error);
}

// One row of the level table: the switches added after the batch, and the level text and symmetry
// they should give.
struct LevelCase {
    std::vector<const char*> switches;
    const char* level;
    std::int32_t symmetry;
};

class BatchLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(BatchLevel, GivesTheLevelAndSymmetry) {
    std::vector<const char*> arguments = {"/c:2", "/f:out"};
    // The switches follow a fixed two-puzzle batch into "out", so only the level and symmetry
    // switches differ from case to case.
    arguments.insert(arguments.end(), GetParam().switches.begin(), GetParam().switches.end());
    const StartOptions options = parse(arguments);
    EXPECT_EQ(options.level, GetParam().level);
    EXPECT_EQ(options.symmetry, GetParam().symmetry);
}

// A "+" prefix gives symmetry 1, "-" gives 0 and "*" gives -1. An unsigned 9 keeps 1, unsigned 10
// to 16 become level 17 with 0, and 25 gets 0. 99 becomes 50 with 0, while 5000 becomes 50 with 1.
// 0, -17, text and nothing fall back to "*" with 1. "/symmetric:" or "/s:" overrides the symmetry:
// text gives 0 and 12345 gives 1234.
INSTANTIATE_TEST_SUITE_P(
    Values, BatchLevel,
    testing::Values(LevelCase{{}, "*", 1}, LevelCase{{"/level:+5"}, "5", 1},
                    LevelCase{{"/level:-5"}, "5", 0}, LevelCase{{"/level:*5"}, "5", -1},
                    LevelCase{{"/level:25"}, "25", 0}, LevelCase{{"/l:12"}, "17", 0},
                    LevelCase{{"/level:99"}, "50", 0}, LevelCase{{"/level:abc"}, "*", 1},
                    LevelCase{{"/level:+17"}, "17", 1}, LevelCase{{"/level:9"}, "9", 1},
                    LevelCase{{"/level:16"}, "17", 0}, LevelCase{{"/level:10"}, "17", 0},
                    LevelCase{{"/level:0"}, "*", 1}, LevelCase{{"/level:-17"}, "*", 1},
                    LevelCase{{"/level:5000"}, "50", 1}, LevelCase{{"/level:*"}, "*", 1},
                    LevelCase{{"/level:"}, "*", 1}, LevelCase{{"/level:**"}, "*", -1},
                    LevelCase{{"/level:+5", "/symmetric:0"}, "5", 0},
                    LevelCase{{"/level:-5", "/s:1"}, "5", 1},
                    LevelCase{{"/level:25", "/symmetric:-1"}, "25", -1},
                    LevelCase{{"/level:4", "/symmetric:abc"}, "4", 0},
                    LevelCase{{"/level:4", "/symmetric:12345"}, "4", 1234}));

// A batch at these levels once reported, puzzle after puzzle, that none could
// be made (level 9 searched for ever first).
TEST(StartOptions, LevelsThatNeverGiveAPuzzleAreRefusedBeforeTheRun) {
    // Level 9 and level 50, which 99 also reaches by capping, are refused with the usage, with or
    // without a + or * prefix. Levels 8, 17, 49 and "*" pass, and count -1 skips the check.
    for (const char* level : {"/l:9", "/l:+9", "/level:*9", "/l:50", "/l:99"}) {
        const StartOptions options = parse({"/c:3", "/f:out", level});
        ASSERT_TRUE(options.error) << level;
        EXPECT_TRUE(options.error->text.starts_with("no puzzle can be generated at level "))
            << options.error->text;
        EXPECT_TRUE(options.error->with_usage);
        EXPECT_EQ(options.batch_count, 0);
        EXPECT_EQ(options.output_file, "");
    }
    for (const char* level : {"/l:8", "/l:17", "/l:49", "/l:*"})
        EXPECT_FALSE(parse({"/c:3", "/f:out", level}).error) << level;
    // The silent check makes no puzzle.
    EXPECT_FALSE(parse({"/c:-1", "/f:x.sdk", "/l:9"}).error);
}

TEST(StartOptions, TimeLimitTakesSecondsInRangeLongFormFirst) {
    struct Case {
        std::vector<const char*> switches;
        std::int32_t seconds;  // -1: refused
    };
    // The limit is whole seconds from 1 to 3600, and the long form, matched in any case, is read
    // first. 0, 3601, a negative number, text, nothing or a value too big all give the same
    // message and no batch. Without the switch the limit is 0.
    const std::vector<Case> cases = {{{}, 0},
                                     {{"/timelimit:30"}, 30},
                                     {{"/tl:2"}, 2},
                                     {{"/TimeLimit:7", "/tl:2"}, 7},
                                     {{"/tl:1"}, 1},
                                     {{"/tl:3600"}, 3600},
                                     {{"/tl:0"}, -1},
                                     {{"/tl:3601"}, -1},
                                     {{"/tl:-5"}, -1},
                                     {{"/tl:ten"}, -1},
                                     {{"/timelimit:"}, -1},
                                     {{"/tl:100000"}, -1}};
    for (const Case& c : cases) {
        std::vector<const char*> arguments = {"/c:2", "/f:out", "/l:17"};
        arguments.insert(arguments.end(), c.switches.begin(), c.switches.end());
        const StartOptions options = parse(arguments);
        const std::string name = c.switches.empty() ? "none" : c.switches[0];
        if (c.seconds < 0) {
            ASSERT_TRUE(options.error) << name;
            EXPECT_EQ(options.error->text, "/timelimit: needs a number of seconds from 1 to 3600");
            EXPECT_EQ(options.batch_count, 0) << name;
            continue;
        }
        EXPECT_FALSE(options.error) << name;
        EXPECT_EQ(options.time_limit, c.seconds) << name;
        EXPECT_EQ(options.batch_count, 2) << name;
    }
    // "/t:" is the template's switch, not a short time limit.
    EXPECT_EQ(parse({"/c:2", "/f:out", "/tl:5", "/t:htm"}).template_name, "htm");
    // Without "/t:" the template stays "txt", so "/tl:" is never read as the template's short
    // form.
    EXPECT_EQ(parse({"/c:2", "/f:out", "/tl:5"}).template_name, "txt");
    // A switch is never taken for the first file argument.
    EXPECT_EQ(parse({"/tl:5"}).output_file, "");
}

TEST(WholeNumber, ReadsSignedNumbersThatFit) {
    // Blanks around the number and a leading + or - are accepted, and -2147483648 fits. Empty
    // text, a lone sign, an inner blank, hex, anything beyond 32 bits and a digit outside ASCII
    // all give 0.
    EXPECT_EQ(app::read_whole_number(" 42 "), 42);
    EXPECT_EQ(app::read_whole_number("-2147483648"), -2147483648);
    EXPECT_EQ(app::read_whole_number("+7"), 7);
    for (const char* text : {"", "-", "4 2", "0x10", "99999999999", "2147483648", "١"})
        EXPECT_EQ(app::read_whole_number(text), 0) << text;
}

}  // namespace
