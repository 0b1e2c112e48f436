/*
 * Tests the convert command, both through convert_puzzle on strings and through run_convert on
 * files and streams. Helpers build Options for a target format, run a conversion into a temporary
 * folder and count the folder's entries. Tests then check the exit status, the error text, and
 * that a failed or refused run leaves existing output and the folder untouched. Parsing of --to
 * and -o is checked through parse_arguments.
 */
#include "cli/convert.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/data_sets.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The puzzle as 81 digits row by row, 0 for an empty cell; the form expected from format "0".
constexpr std::string_view kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
// The same puzzle with a title line and a boxed grid, CRLF line ends and dots for empty cells.
// "Easy one\r\n" is ten characters, so substr(10) is the grid alone, the form the "txt"
// conversions below are expected to produce.
constexpr std::string_view kFramed =
    "Easy one\r\n+---+---+---+\r\n|53.|.7.|...|\r\n|6..|195|...|\r\n|.98|...|.6.|\r\n"
    "+---+---+---+\r\n|8..|.6.|..3|\r\n|4..|8.3|..1|\r\n|7..|.2.|..6|\r\n+---+---+---+\r\n"
    "|.6.|...|28.|\r\n|...|419|..5|\r\n|...|.8.|.79|\r\n+---+---+---+\r\n";

// Sets only the command and target format; callers fill in output and files.
cli::Options convert_to(std::string format) {
    cli::Options options;
    options.command = cli::Command::convert;
    options.to = std::move(format);
    return options;
}

TEST(Convert, PastedLayoutToEveryTextForm) {
    // Format "0" gives the 81-digit line followed by CRLF; text holding no puzzle gives nullopt,
    // not an empty string.
    EXPECT_EQ(cli::convert_puzzle("", kFramed, "0"), std::string(kPuzzle) + "\r\n");
    EXPECT_EQ(cli::convert_puzzle("", std::string(kPuzzle) + ":1:\n", "txt"),
              std::string(kFramed.substr(10)));
    // The HTML output carries the framed input's title line as a heading.
    const auto html = cli::convert_puzzle("", kFramed, "htm");
    ASSERT_TRUE(html);
    EXPECT_NE(html->find("<h3>Easy one</h3>"), std::string::npos);
    EXPECT_EQ(cli::convert_puzzle("", "no puzzle", "0"), std::nullopt);
}

TEST(Convert, PuzzleFileRoundTripThroughFiles) {
    const test_support::TempFolder folder;
    const fs::path& dir = folder.path();
    const fs::path text = dir / "in.txt";
    std::ofstream(text, std::ios::binary) << kFramed;
    cli::Options to_sdk = convert_to("sdk");
    to_sdk.output = (dir / "out.sdk").string();
    to_sdk.files = {text.string()};
    std::istringstream none;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(cli::run_convert(to_sdk, none, out, err), 0) << err.str();
    // 1638 bytes is the exact size expected of the sdk file for this one puzzle.
    EXPECT_EQ(fs::file_size(dir / "out.sdk"), 1638u);
    cli::Options back = convert_to("txt");
    // The missing middle file makes the run return 1, yet both readable files are still converted
    // to out in order, so the grid appears twice.
    back.files = {(dir / "out.sdk").string(), (dir / "missing.sdk").string(), text.string()};
    ASSERT_EQ(cli::run_convert(back, none, out, err), 1);
    EXPECT_EQ(out.str(), std::string(kFramed.substr(10)) + std::string(kFramed.substr(10)));
    EXPECT_NE(err.str().find("missing.sdk"), std::string::npos);
}

// What a run returned and said.
struct ConvertRun {
    int status = 0;
    std::string errors;
};

// Runs a conversion into a file and returns its status and error text; it also expects nothing on
// standard output when an output file is given.
ConvertRun convert_files(std::string format, const fs::path& output,
                         std::vector<std::string> files) {
    cli::Options options = convert_to(std::move(format));
    options.output = output.string();
    options.files = std::move(files);
    std::istringstream none;
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::run_convert(options, none, out, err);
    EXPECT_EQ(out.str(), "");
    return {status, err.str()};
}

// Counts the entries directly in dir, not recursively, to prove no temporary or stray file was
// left.
std::size_t files_in(const fs::path& dir) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// `convert --to sdk -o a.sdk a.sdk` once emptied a.sdk before reading it.
TEST(Convert, RefusesAnOutputThatIsOneOfTheInputsByAnyName) {
    const test_support::TempFolder folder;
    const fs::path& dir = folder.path();
    test_support::write_file(dir / "a.txt", kFramed);
    ASSERT_EQ(convert_files("sdk", dir / "a.sdk", {(dir / "a.txt").string()}).status, 0);
    const auto before = test_support::read_file(dir / "a.sdk");
    ASSERT_TRUE(before);
    fs::create_hard_link(dir / "a.sdk", dir / "linked.sdk");
    fs::create_symlink(dir / "a.sdk", dir / "pointer.sdk");
    fs::create_directory(dir / "sub");
    // Each pair names the output and an input by different paths to the same file: the same path,
    // a path through sub/.., a hard link, and an input given through a symlink. Every run must be
    // refused with status 2, a message naming that input, and a.sdk left byte for byte as it was.
    const std::vector<std::pair<fs::path, std::string>> clashes = {
        {dir / "a.sdk", (dir / "a.sdk").string()},
        {dir / "sub" / ".." / "a.sdk", (dir / "a.sdk").string()},
        {dir / "linked.sdk", (dir / "a.sdk").string()},
        {dir / "a.sdk", (dir / "pointer.sdk").string()}};
    for (const auto& [output, input] : clashes) {
        const ConvertRun run = convert_files("sdk", output, {(dir / "a.txt").string(), input});
        EXPECT_EQ(run.status, 2) << output;
        EXPECT_NE(run.errors.find("is the input " + input + "; write to another file"),
                  std::string::npos)
            << run.errors;
        EXPECT_EQ(test_support::read_file(dir / "a.sdk"), before) << output;
    }
    // Five entries: a.txt, a.sdk, linked.sdk, pointer.sdk and the sub folder.
    EXPECT_EQ(files_in(dir), 5u);  // no temporary file left behind
}

TEST(Convert, AFailedConversionKeepsTheOldOutput) {
    const test_support::TempFolder folder;
    const fs::path& dir = folder.path();
    test_support::write_file(dir / "good.txt", kFramed);
    test_support::write_file(dir / "junk.txt", "no puzzle here");
    test_support::write_file(dir / "out.txt", "old contents");
    // Only junk, good then junk, and good then a missing file: each must fail with status 1, say
    // the output was left as it was, and keep out.txt's old contents.
    const std::vector<std::vector<std::string>> failing = {
        {(dir / "junk.txt").string()},
        {(dir / "good.txt").string(), (dir / "junk.txt").string()},
        {(dir / "good.txt").string(), (dir / "missing.txt").string()}};
    for (const auto& inputs : failing) {
        const ConvertRun run = convert_files("0", dir / "out.txt", inputs);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors.find("out.txt left as it was"), std::string::npos) << run.errors;
        EXPECT_EQ(test_support::read_file(dir / "out.txt"), "old contents");
    }
    // Three entries: good.txt, junk.txt and out.txt, with nothing temporary beside them.
    EXPECT_EQ(files_in(dir), 3u);
    // A successful run replaces it whole.
    EXPECT_EQ(convert_files("0", dir / "out.txt", {(dir / "good.txt").string()}).status, 0);
    EXPECT_EQ(test_support::read_file(dir / "out.txt"), std::string(kPuzzle) + "\r\n");
    // An output that cannot be written is reported; the folder stays as it was.
    const ConvertRun blocked =
        convert_files("0", dir / "no" / "out.txt", {(dir / "good.txt").string()});
    // The folder "no" does not exist, so the write fails and the folder count stays at three.
    EXPECT_EQ(blocked.status, 1);
    EXPECT_NE(blocked.errors.find("cannot write"), std::string::npos) << blocked.errors;
    EXPECT_EQ(files_in(dir), 3u);
}

// With no files, the puzzle is read from the given stream and written to out; format "." puts the
// first row as 53..7.... with CRLF. err is shared by both runs, so the exact match on it also
// proves the first run wrote no error.
TEST(Convert, StandardInputWhenNoFiles) {
    std::istringstream in{std::string(kFramed)};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::run_convert(convert_to("."), in, out, err), 0);
    EXPECT_TRUE(out.str().starts_with("53..7....\r\n"));
    std::istringstream junk{"junk"};
    EXPECT_EQ(cli::run_convert(convert_to("."), junk, out, err), 1);
    EXPECT_EQ(err.str(), "redizi-engine: standard input: no puzzle found\n");
}

// An unknown --to value is rejected with the list of accepted ones, "sdk" requires -o, and --to is
// refused on a command other than convert.
TEST(Convert, RejectsAFormatItDoesNotWrite) {
    const std::string_view args[] = {"convert", "--to", "csv"};
    const auto parsed = cli::parse_arguments(args);
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.error.find("--to needs one of"), std::string::npos);
    const std::string_view sdk[] = {"convert", "--to=sdk", "a.txt"};
    EXPECT_NE(cli::parse_arguments(sdk).error.find("needs -o FILE"), std::string::npos);
    // "-" is taken as the value of --to, not as a file name, and the files before and after the
    // options are kept in order.
    const std::string_view good[] = {"convert", "a.txt", "--to", "-", "-o", "b.txt", "c.txt"};
    const auto ok = cli::parse_arguments(good);
    ASSERT_TRUE(ok.options);
    EXPECT_EQ(ok.options->to, "-");
    EXPECT_EQ(ok.options->output, "b.txt");
    EXPECT_EQ(ok.options->files, (std::vector<std::string>{"a.txt", "c.txt"}));
    const std::string_view stray[] = {"solve", "--to", "0"};
    EXPECT_FALSE(cli::parse_arguments(stray).options);
}

}  // namespace
