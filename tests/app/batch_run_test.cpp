/*
 * Runs run_batch in a temporary folder with fake services. The generator records each (level,
 * symmetric) request and returns the fixture puzzle unless its level is set to fail. The other
 * services are the fixture's renderer, two message recorders and a seeded random source. The tests
 * cover the countdown in the information line, how levels and symmetry are chosen, failed
 * generation, non-text output and an unwritable file. A second group checks that the time limit
 * and the book paper come from the switch first, then the settings file, then a default.
 */
#include "app/batch_run.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/app/batch_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::BatchBoard;
using test_support::grid_of;
using test_support::Messages;
using test_support::read_file;
using test_support::TempFolder;

// A generator that records its requests and fails for the levels it is told to.
struct FakeGenerator {
    // Each generator call in order, as the level and whether symmetry was asked for.
    std::vector<std::pair<int, bool>> requests;
    std::set<int> failing_levels;

    // The returned function captures this, so the generator must outlive the run that calls it.
    app::GeneratePuzzle function() {
        return [this](int level, bool symmetric) -> std::optional<app::GeneratedPuzzle> {
            requests.emplace_back(level, symmetric);
            if (failing_levels.contains(level)) return std::nullopt;
            return app::GeneratedPuzzle{grid_of(test_support::kPuzzle),
                                        grid_of(test_support::kSolution)};
        };
    }
};

class BatchRun : public testing::Test {
  protected:
    app::BatchSummary run(int count, const std::string& file, const std::string& template_name,
                          const std::string& level, std::int32_t symmetry) {
        // run_batch counts batch_count down in options_ itself, which the tests read back
        // afterwards.
        options_.batch_count = count;
        options_.output_file = (folder_ / file).string();
        options_.template_name = template_name;
        options_.level = level;
        options_.symmetry = symmetry;
        // Error messages go to shown_ and progress lines go to informed_, as the expectations
        // below keep them apart.
        const app::BatchServices services{generator_.function(),
                                          test_support::fake_render,
                                          shown_.sink(),
                                          informed_.sink(),
                                          random_,
                                          app::english_level_text,
                                          nullptr};
        return app::run_batch(options_, board_.blocks(), services);
    }

    TempFolder folder_;
    app::StartOptions options_;
    BatchBoard board_;
    FakeGenerator generator_;
    Messages shown_, informed_;
    std::uint32_t seed_ = 12345;
    // A linear congruential step on a fixed seed, so every test draws the same sequence. The upper
    // bits taken modulo the range's size give a value from low to high inclusive. For example, 1
    // to 7 takes the bits modulo 7 and adds 1.
    app::RandomInRange random_ = [this](std::int32_t low, std::int32_t high) {
        seed_ = seed_ * 1103515245u + 12345u;
        return low + static_cast<std::int32_t>((seed_ >> 16) %
                                               static_cast<std::uint32_t>(high - low + 1));
    };
};

TEST_F(BatchRun, WritesTheCountOfPuzzlesCountingDownInTheInformationLine) {
    // Level "3" with symmetry 1 asks for three symmetric level-3 puzzles. Each one renders as the
    // fixture's first row, then the title Middle and a blank line.
    const app::BatchSummary summary = run(3, "out.txt", "txt", "3", 1);
    EXPECT_EQ(summary.written, 3);
    EXPECT_EQ(options_.batch_count, 0);
    // The count in parentheses falls from 3 to 1 as the puzzles are made.
    EXPECT_EQ(informed_.shown,
              (std::vector<std::string>{"(3)  Middle", "(2)  Middle", "(1)  Middle"}));
    const std::string one = "[txt] 530070000\r\nMiddle\r\n\r\n";
    EXPECT_EQ(read_file(folder_ / "out.txt"), one + one + one);
    EXPECT_EQ(generator_.requests, (std::vector<std::pair<int, bool>>(3, {3, true})));
    EXPECT_EQ(app::puzzle_title(board_.val), "Middle");
    // The last puzzle stays on the board, with its level, 3, in the level bits.
    EXPECT_EQ(board_.val.FLFLAGS & board::kLevelBits, 3);
}

TEST_F(BatchRun, GivenCountLevelsAreNamedByTheirNumber) {
    // Level 25 has no name, so the title becomes "+++ 25"; symmetry 0 asks for none, and the level
    // bits hold 0.
    run(1, "out.txt", "txt", "25", 0);
    EXPECT_EQ(generator_.requests, (std::vector<std::pair<int, bool>>{{25, false}}));
    EXPECT_EQ(read_file(folder_ / "out.txt"), "[txt] 530070000\r\n+++ 25\r\n\r\n");
    EXPECT_EQ(board_.val.FLFLAGS & board::kLevelBits, 0);
}

TEST_F(BatchRun, RandomLevelsStayWithinOneToSevenAndRandomSymmetryTakesBothValues) {
    // Level "*" and symmetry -1 mean random; with the fixed seed, 200 draws reach all seven levels
    // and both symmetries.
    run(200, "out.txt", "txt", "*", -1);
    std::set<int> levels;
    std::set<bool> symmetries;
    for (const auto& [level, symmetric] : generator_.requests) {
        levels.insert(level);
        symmetries.insert(symmetric);
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(symmetries, (std::set<bool>{false, true}));
}

TEST_F(BatchRun, AFailedGenerationIsReportedAndCountedButNeverWritten) {
    // Every request fails, so nothing is written and the file is never created, yet each attempt
    // still counts down.
    generator_.failing_levels = {9};
    const app::BatchSummary summary = run(2, "out.txt", "txt", "9", 1);
    EXPECT_EQ(summary.written, 0);
    EXPECT_EQ(summary.not_generated, 2);
    EXPECT_EQ(options_.batch_count, 0);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "out.txt"));
    // A failure line follows each countdown line in the information sink, while the error sink
    // stays empty.
    EXPECT_EQ(informed_.shown,
              (std::vector<std::string>{"(2)  +++ 9", "No puzzle could be generated for: +++ 9",
                                        "(1)  +++ 9", "No puzzle could be generated for: +++ 9"}));
    EXPECT_TRUE(shown_.shown.empty());
}

TEST_F(BatchRun, AnOutputOfAnotherKindEndsTheRunAfterOnePuzzle) {
    // A .htm output holds one puzzle, so the run stops after the first write although three were
    // asked for.
    const app::BatchSummary summary = run(3, "x.htm", "page.tpl", "4", 1);
    EXPECT_EQ(summary.written, 1);
    EXPECT_EQ(generator_.requests.size(), 1u);
    EXPECT_EQ(options_.batch_count, 0);
}

TEST_F(BatchRun, AnUnwritableFileGivesTheErrorAndTheRunGoesOn) {
    // The missing folder makes every write fail, yet generation goes on; each failure shows the
    // error with the full path.
    const app::BatchSummary summary = run(3, "missing/out.txt", "txt", "2", 1);
    EXPECT_EQ(summary.not_written, 3);
    EXPECT_EQ(generator_.requests.size(), 3u);
    ASSERT_EQ(shown_.shown.size(), 3u);
    EXPECT_EQ(shown_.shown[0], "Error creating file:\r\n" + (folder_ / "missing/out.txt").string());
}

}  // namespace

namespace {

// A nonzero switch wins. Otherwise a key from 1 to 3600 is used. An empty, zero, negative,
// over-3600 or non-numeric key gives 10. Spaces before the digits and text after them are
// accepted, so " 45 s" gives 45.
TEST(BatchTimeLimit, TheSwitchWinsOverTheSettingsKeyWhichWinsOverTenSeconds) {
    struct Case {
        const char* stored;  // the Options section's text
        std::int32_t switch_seconds;
        std::int64_t seconds;
    };
    const std::vector<Case> cases = {{"", 0, 10},
                                     {"GenerateTimeLimit=30\n", 0, 30},
                                     {"GenerateTimeLimit=30\n", 2, 2},
                                     {"GenerateTimeLimit=3600\n", 0, 3600},
                                     {"GenerateTimeLimit=0\n", 0, 10},
                                     {"GenerateTimeLimit=-4\n", 0, 10},
                                     {"GenerateTimeLimit=3601\n", 0, 10},
                                     {"GenerateTimeLimit=soon\n", 0, 10},
                                     {"GenerateTimeLimit= 45 s\n", 0, 45}};
    TempFolder folder;
    // One Profile serves every case while the file under it is rewritten, so each lookup is
    // expected to read the current file.
    const utility::Profile settings(folder / "ReDiZi.ini");
    for (const Case& c : cases) {
        test_support::write_file(folder / "ReDiZi.ini", std::string("[Options]\n") + c.stored);
        app::StartOptions options;
        options.time_limit = c.switch_seconds;
        EXPECT_EQ(app::batch_time_limit(options, settings).count(), c.seconds) << c.stored;
    }
}

// A switch wins. A key of Letter or A4 comes back in lowercase. Any other key, such as A5, or no
// key at all gives an empty string, meaning the locale's paper.
TEST(BookPaper, TheSwitchWinsOverTheSettingsKeyWhichWinsOverTheLocale) {
    struct Case {
        const char* stored;  // the Options section's text
        const char* switch_paper;
        const char* paper;  // empty: the locale's
    };
    const std::vector<Case> cases = {{"", "", ""},
                                     {"BookPaper=Letter\n", "", "letter"},
                                     {"BookPaper=A4\n", "", "a4"},
                                     {"BookPaper=A4\n", "letter", "letter"},
                                     {"BookPaper=A5\n", "", ""},
                                     {"", "a4", "a4"}};
    TempFolder folder;
    const utility::Profile settings(folder / "ReDiZi.ini");
    for (const Case& c : cases) {
        test_support::write_file(folder / "ReDiZi.ini", std::string("[Options]\n") + c.stored);
        app::StartOptions options;
        options.paper = c.switch_paper;
        EXPECT_EQ(app::book_paper(options, settings), c.paper) << c.stored << c.switch_paper;
    }
}

}  // namespace
