#include "cli/convert.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/data_sets.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
constexpr std::string_view kFramed =
    "Easy one\r\n+---+---+---+\r\n|53.|.7.|...|\r\n|6..|195|...|\r\n|.98|...|.6.|\r\n"
    "+---+---+---+\r\n|8..|.6.|..3|\r\n|4..|8.3|..1|\r\n|7..|.2.|..6|\r\n+---+---+---+\r\n"
    "|.6.|...|28.|\r\n|...|419|..5|\r\n|...|.8.|.79|\r\n+---+---+---+\r\n";

cli::Options convert_to(std::string format) {
    cli::Options options;
    options.command = cli::Command::convert;
    options.to = std::move(format);
    return options;
}

TEST(Convert, PastedLayoutToEveryTextForm) {
    EXPECT_EQ(cli::convert_puzzle("", kFramed, "0"), std::string(kPuzzle) + "\r\n");
    EXPECT_EQ(cli::convert_puzzle("", std::string(kPuzzle) + ":1:\n", "txt"),
              std::string(kFramed.substr(10)));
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
    EXPECT_EQ(fs::file_size(dir / "out.sdk"), 1638u);
    cli::Options back = convert_to("txt");
    back.files = {(dir / "out.sdk").string(), (dir / "missing.sdk").string(), text.string()};
    ASSERT_EQ(cli::run_convert(back, none, out, err), 1);
    EXPECT_EQ(out.str(), std::string(kFramed.substr(10)) + std::string(kFramed.substr(10)));
    EXPECT_NE(err.str().find("missing.sdk"), std::string::npos);
}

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

TEST(Convert, RejectsAFormatItDoesNotWrite) {
    const std::string_view args[] = {"convert", "--to", "csv"};
    const auto parsed = cli::parse_arguments(args);
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.error.find("--to needs one of"), std::string::npos);
    const std::string_view sdk[] = {"convert", "--to=sdk", "a.txt"};
    EXPECT_NE(cli::parse_arguments(sdk).error.find("needs -o FILE"), std::string::npos);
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
