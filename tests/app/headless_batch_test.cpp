/*
 * Runs run_headless_batch with a generator that returns the same fixed puzzle and solution every
 * time and a range picker that always returns its low bound, so each run writes text the tests can
 * predict. Each test fills StartOptions through the fixture, sends the output file into a fresh
 * temporary folder and hands over a temporary file as the error stream. It then compares the
 * written file and the captured stream text. Progress lines go to that stream and count down from
 * the batch count, each followed by the level name.
 */
#include "app/headless_batch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "board/text_forms.h"
#include "tests/app/batch_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::grid_of;
using test_support::read_file;
using test_support::TempFolder;
using test_support::write_file;

// Standard error of a run, captured in a temporary file.
class CapturedStream {
  public:
    // std::tmpfile opens an anonymous read-write file that the destructor closes; copying is
    // deleted so two objects never close the same FILE.
    CapturedStream() : file_(std::tmpfile()) {}
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;
    ~CapturedStream() { std::fclose(file_); }

    std::FILE* get() const { return file_; }
    std::string text() const {
        // Writes leave the position at the end, so text() rewinds and reads from the start every
        // time it is called.
        std::rewind(file_);
        std::string text;
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_))
            text += static_cast<char>(c);
        return text;
    }

  private:
    std::FILE* file_;
};

// Ignores both arguments, so every level asked for yields the same grids and no generation fails.
std::optional<app::GeneratedPuzzle> fixed_puzzle(int, bool) {
    return app::GeneratedPuzzle{grid_of(test_support::kPuzzle), grid_of(test_support::kSolution)};
}

// Returns the low end of the range, so any pick the batch makes from a range always takes the
// smallest value.
std::int32_t lowest(std::int32_t low, std::int32_t) {
    return low;
}

class HeadlessBatch : public testing::Test {
  protected:
    int run(int count, const std::string& file, const std::string& template_name,
            const std::string& level = "3") {
        options_.batch_count = count;
        options_.output_file = (folder_ / file).string();
        options_.template_name = template_name;
        options_.level = level;
        // Returns the batch's exit status; 0 when every puzzle was generated and written.
        return app::run_headless_batch(options_, fixed_puzzle, lowest, errors_.get());
    }
    // The blocks the board renders for every puzzle of these runs.
    std::string framed_grid() const {
        // Renders the expected blocks through the same load_batch_puzzle and framed_grid calls
        // with level 3 and the name "Middle", so the expectation follows the board's own
        // formatting.
        board::VAL val{};
        board::PUZZLE puzzle{};
        board::STRIKEOUTS strikeouts{};
        app::load_batch_puzzle(val, puzzle, strikeouts, grid_of(test_support::kPuzzle),
                               grid_of(test_support::kSolution), 3, "Middle");
        return board::framed_grid(val, puzzle);
    }

    TempFolder folder_;
    app::StartOptions options_;
    CapturedStream errors_;
};

TEST_F(HeadlessBatch, AppendsTheFramedGridsWithTheirLevelNamesAndReportsEachPuzzle) {
    EXPECT_EQ(run(3, "out.txt", "txt"), 0);
    // Each puzzle appends its framed grid, then the level name and an empty line, both ended by CR
    // LF; three puzzles give three copies back to back.
    const std::string one = framed_grid() + "Middle\r\n\r\n";
    EXPECT_EQ(read_file(folder_ / "out.txt"), one + one + one);
    EXPECT_EQ(errors_.text(), "(3)  Middle\n(2)  Middle\n(1)  Middle\n");
}

TEST_F(HeadlessBatch, TemplateFilesAreFilledByTheBoard) {
    std::filesystem::create_directory(folder_ / "Template");
    write_file(folder_ / "Template" / "line.tpl", "CAPTION();: R1C1;R1C2;R1C3;");
    // Level "*" with the lowest pick is shown as "Very Easy"; CAPTION() becomes that name and each
    // R1Cn the value of that cell, so one filled template is the whole file.
    EXPECT_EQ(run(2, "x.htm", (folder_ / "Template" / "line.tpl").string(), "*"), 0);
    EXPECT_EQ(read_file(folder_ / "x.htm"), "Very Easy: 53");
    EXPECT_EQ(errors_.text(), "(2)  Very Easy\n");
}

TEST_F(HeadlessBatch, MessagesGoToTheStreamAndTheRunGoesOn) {
    std::filesystem::create_directory(folder_ / "Template");
    // A 70000-character template is refused: the run returns 1 and writes no output file, but
    // still reports the progress line of its last puzzle.
    write_file(folder_ / "Template" / "big.tpl", std::string(70000, 'x'));
    EXPECT_EQ(run(2, "y.txt", (folder_ / "Template" / "big.tpl").string()), 1);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "y.txt"));
    const std::string text = errors_.text();
    EXPECT_NE(text.find("Template-file to big."), std::string::npos) << text;
    EXPECT_NE(text.find("Error creating file:\n" + (folder_ / "y.txt").string()), std::string::npos)
        << text;
    EXPECT_NE(text.find("(1)  Middle"), std::string::npos) << text;
}

TEST_F(HeadlessBatch, FailedGenerationsMakeTheExitStatusOne) {
    options_ = {};
    options_.batch_count = 1;
    options_.output_file = (folder_ / "z.txt").string();
    options_.template_name = "txt";
    options_.level = "50";
    // A generator that never succeeds; level "50" is shown as "+++ 50" in both the progress line
    // and the failure message.
    const auto never = [](int, bool) { return std::optional<app::GeneratedPuzzle>{}; };
    EXPECT_EQ(app::run_headless_batch(options_, never, lowest, errors_.get()), 1);
    EXPECT_EQ(errors_.text(), "(1)  +++ 50\nNo puzzle could be generated for: +++ 50\n");
}

}  // namespace
