// The redizi program itself, copied into a program folder of its own and run
// as a user whose home is a temporary folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "board/puzzle_file.h"
#include "engine/grid.h"
#include "engine/solution_count.h"
#include "tests/app/user_environment.h"

namespace {

using test_support::read_file;
using test_support::UserEnvironment;
using test_support::write_file;

struct ProgramRun {
    int status = -1;
    std::string errors;
};

class ReDiZiProgram : public testing::Test {
  protected:
    ReDiZiProgram() {
        std::filesystem::copy_file(REDIZI_PROGRAM_FILE, program() / "redizi");
        // No display: a batch must never wait for a window.
        user_.unset("DISPLAY");
        user_.unset("WAYLAND_DISPLAY");
    }

    // Runs the program from the home folder with `arguments` (no blanks).
    ProgramRun run(const std::string& arguments) const {
        const std::filesystem::path errors = user_.home() / "errors.txt";
        // A run that waits for a click it never gets ends as status 124.
        const std::string command = "cd '" + user_.home().string() + "' && timeout 120 '" +
                                    (program() / "redizi").string() + "' " + arguments + " 2>'" +
                                    errors.string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(errors).value_or("")};
    }
    std::filesystem::path program() const { return user_.program_folder(); }

    // Starts the program with `arguments`, its standard error going to errors.txt.
    pid_t spawn(const std::vector<std::string>& arguments) const {
        std::vector<std::string> words = {(program() / "redizi").string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, (user_.home() / "errors.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return failed == 0 ? pid : -1;
    }

    UserEnvironment user_;
};

// The exit status of `pid`, killed when it has not ended after two minutes.
ProgramRun wait_for_end(pid_t pid, const std::filesystem::path& errors) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(errors).value_or("")};
}

// The puzzles of a text file: a framed grid of 13 lines, the level name, a blank line.
struct WrittenPuzzle {
    engine::CellGrid grid{};
    std::string title;
};

std::vector<WrittenPuzzle> puzzles_in(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = text.find("\r\n", begin);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 2;
    }
    std::vector<WrittenPuzzle> puzzles;
    for (std::size_t first = 0; first + 15 <= lines.size(); first += 15) {
        WrittenPuzzle puzzle;
        std::size_t cell = 0;
        for (std::size_t line = first; line < first + 13; ++line)
            for (const char c : lines[line])
                if (c == '.' || (c >= '1' && c <= '9'))
                    puzzle.grid[cell++] = c == '.' ? 0 : static_cast<std::uint8_t>(c - '0');
        EXPECT_EQ(cell, 81u);
        puzzle.title = lines[first + 13];
        EXPECT_EQ(lines[first + 14], "");
        puzzles.push_back(puzzle);
    }
    return puzzles;
}

int solutions_of(engine::CellGrid grid) {
    engine::CellGrid solution{};
    engine::SolveStats stats{};
    stats.solutions = 101;
    return engine::count_solutions(grid, solution, stats, nullptr, nullptr, 0);
}

// Ctrl+C or SIGTERM once the first puzzle is written: the run ends at once
// with every puzzle in the file whole, and the status says it was interrupted.
TEST_F(ReDiZiProgram, AStopSignalEndsABatchWithWholePuzzlesAndTheInterruptedStatus) {
    for (const int signal : {SIGTERM, SIGINT}) {
        std::filesystem::remove(program() / "many.txt");
        const pid_t pid = spawn({"/c:100000", "/f:many", "/l:-6"});
        ASSERT_GT(pid, 0);
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (puzzles_in(read_file(program() / "many.txt").value_or("")).empty() &&
               std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::kill(pid, signal);
        const ProgramRun result = wait_for_end(pid, user_.home() / "errors.txt");

        EXPECT_EQ(result.status, 128 + signal) << result.errors;
        EXPECT_NE(result.errors.find("\nInterrupted after "), std::string::npos) << result.errors;
        const std::string text = read_file(program() / "many.txt").value_or("");
        EXPECT_TRUE(text.ends_with("Expert\r\n\r\n"));
        const std::vector<WrittenPuzzle> puzzles = puzzles_in(text);
        ASSERT_FALSE(puzzles.empty());
        EXPECT_LT(puzzles.size(), 100000u);
        std::size_t lines = 0;
        for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2)
            ++lines;
        EXPECT_EQ(lines, 15 * puzzles.size());
        for (const WrittenPuzzle& puzzle : puzzles) {
            EXPECT_EQ(puzzle.title, "Expert");
            EXPECT_EQ(solutions_of(puzzle.grid), 1);
        }
    }
}

// Given counts hard to reach end at the time limit with the deepest puzzle.
TEST_F(ReDiZiProgram, ATimeLimitEndsEachPuzzleOfAHardGivenCount) {
    const ProgramRun result = run("/c:2 /f:few /l:17 /tl:1");
    EXPECT_EQ(result.status, 0) << result.errors;
    const std::vector<WrittenPuzzle> puzzles =
        puzzles_in(read_file(program() / "few.txt").value_or(""));
    ASSERT_EQ(puzzles.size(), 2u);
    for (const WrittenPuzzle& puzzle : puzzles) {
        EXPECT_EQ(puzzle.title, "+++ 17");
        EXPECT_EQ(solutions_of(puzzle.grid), 1);
    }
}

TEST_F(ReDiZiProgram, LevelNineIsRefusedBeforeAnyPuzzleIsMade) {
    const ProgramRun result = run("/c:3 /f:out /l:9");
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(
        result.errors.starts_with("ReDiZi: no puzzle can be generated at level 9\n\n"
                                  "usage: redizi "))
        << result.errors;
    EXPECT_FALSE(std::filesystem::exists(program() / "out.txt"));
}

TEST_F(ReDiZiProgram, BatchOnAFreshMachineAppendsThreePuzzlesBesideTheProgram) {
    const ProgramRun result = run("/c:3 /f:out");
    EXPECT_EQ(result.status, 0) << result.errors;

    const std::vector<WrittenPuzzle> puzzles =
        puzzles_in(read_file(program() / "out.txt").value_or(""));
    ASSERT_EQ(puzzles.size(), 3u);
    const std::set<std::string> level_names = {"Very Easy", "Easy",   "Middle",      "Hard",
                                               "Very Hard", "Expert", "Super Sudoku"};
    for (const WrittenPuzzle& puzzle : puzzles) {
        EXPECT_TRUE(level_names.contains(puzzle.title)) << puzzle.title;
        EXPECT_EQ(solutions_of(puzzle.grid), 1);
    }
    // One progress line per puzzle, counting down.
    EXPECT_NE(result.errors.find("(3)  "), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("\n(1)  "), std::string::npos) << result.errors;
    // The first start made the per-user folders and the settings in use.
    EXPECT_TRUE(std::filesystem::exists(user_.data_folder() / "ReDiZi.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(user_.documents_folder()));

    // A second run appends.
    EXPECT_EQ(run("/c:1 /f:out /l:25").status, 0);
    const std::vector<WrittenPuzzle> more =
        puzzles_in(read_file(program() / "out.txt").value_or(""));
    ASSERT_EQ(more.size(), 4u);
    EXPECT_EQ(more[3].title, "+++ 25");
    EXPECT_EQ(solutions_of(more[3].grid), 1);
}

// A count of -1 checks the grid of the /f: file silently and ends.
TEST_F(ReDiZiProgram, CountMinusOneChecksTheGridOfTheFileAndEnds) {
    const std::string solved =
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    struct Case {
        std::string text;
        int status;
        bool too_many_solutions;
    };
    for (const Case& c :
         {Case{solved, 0, false}, Case{"354678912" + solved.substr(9), 1, false},  // full but wrong
          Case{solved.substr(0, 14) + std::string(67, '.'), 1, true}}) {
        write_file(program() / "grid.txt", c.text + "\r\n");
        const ProgramRun result = run("/c:-1 /f:grid.txt");
        EXPECT_EQ(result.status, c.status) << c.text << "\n" << result.errors;
        EXPECT_EQ(result.errors.find("To many solutions") != std::string::npos,
                  c.too_many_solutions)
            << result.errors;
    }
    // No file at all: the empty board has too many solutions.
    const ProgramRun missing = run("/c:-1 /f:none.txt");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.errors.find("To many solutions"), std::string::npos) << missing.errors;
}

TEST_F(ReDiZiProgram, CountWithNothingAfterTheColonRunsNoBatch) {
    // Without a batch the window opens: end it once it is shown.
    user_.set("REDIZI_QUIT_AFTER_SHOW", "1");
    const ProgramRun result = run("/count: /f:out");
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(std::filesystem::exists(program() / "out.txt"));
    EXPECT_FALSE(std::filesystem::exists(program() / "out"));
}

// `/file:` once gave the output "/file:.txt", in the root folder.
TEST_F(ReDiZiProgram, AFileSwitchWithoutAValueGivesTheUsageAndWritesNothing) {
    const ProgramRun result = run("/c:1 /file:");
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.errors.starts_with("ReDiZi: /file: needs a file name\n\nusage: redizi "))
        << result.errors;
    EXPECT_FALSE(std::filesystem::exists(user_.data_folder())) << "settings were made";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program()),
                            std::filesystem::directory_iterator()),
              1);  // the program alone
}

// A missing template was reported after every puzzle had been generated.
TEST_F(ReDiZiProgram, AMissingTemplateIsReportedBeforeAnyPuzzleIsMade) {
    const ProgramRun result = run("/c:50 /f:page.htm /l:1 /t:missing.tpl");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.errors, "ReDiZi: the template " +
                                 (program() / "Template" / "missing.tpl").string() +
                                 " does not exist\n");
    EXPECT_FALSE(std::filesystem::exists(program() / "page.htm"));
}

// A batch's puzzle file held all-ones candidate masks instead of the computed ones.
TEST_F(ReDiZiProgram, APuzzleFileOfABatchHoldsTheComputedCandidates) {
    const ProgramRun result = run("/c:1 /f:made /t:sdk /l:1");
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::string bytes = read_file(program() / "made.sdk").value_or("");
    ASSERT_EQ(bytes.size(), 1638u);
    board::VAL val{};
    board::PUZZLE puzzle{};
    board::STRIKEOUTS strikeouts{};
    ASSERT_EQ(board::ReadPuzzleFile("made.sdk", bytes, val, nullptr, &strikeouts, &puzzle).code, 6);
    engine::CellGrid grid{};
    for (int cell = 1; cell <= board::kCells; ++cell)
        grid[static_cast<std::size_t>(cell - 1)] = val.V[cell];
    engine::CandidateGrid computed{};
    engine::compute_candidates(grid, computed);
    int empty = 0;
    for (int cell = 1; cell <= board::kCells; ++cell) {
        EXPECT_EQ(static_cast<std::uint32_t>(puzzle.ORGTIP[cell].get()),
                  computed[static_cast<std::size_t>(cell - 1)]);
        empty += val.V[cell] == 0 ? 1 : 0;
    }
    EXPECT_GT(empty, 0);
}

TEST_F(ReDiZiProgram, AnUnwritableOutputGivesTheErrorAndTheRunContinues) {
    const ProgramRun result = run("/c:2 /f:missing/out /l:1");
    EXPECT_EQ(result.status, 1);
    // The name as given: relative names are taken from the program folder.
    const std::string error = "Error creating file:\nmissing/out.txt\n";
    const std::size_t first = result.errors.find(error);
    ASSERT_NE(first, std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find(error, first + 1), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("(1)  Very Easy"), std::string::npos) << result.errors;
}

TEST_F(ReDiZiProgram, ATemplateTooBigIsReportedOnStandardErrorAndTheRunEnds) {
    const std::string big = (user_.home() / "big.tpl").string();
    write_file(big, std::string(65533, 'x'));
    const ProgramRun result = run("/c:1 /f:page.htm /l:1 /t:" + big);
    EXPECT_EQ(result.status, 1) << result.errors;
    EXPECT_NE(result.errors.find("Template-file to big.\nMax: 65532 Bytes\n"), std::string::npos)
        << result.errors;
    EXPECT_NE(result.errors.find("The template gives no text: " + big), std::string::npos)
        << result.errors;
    EXPECT_FALSE(std::filesystem::exists(program() / "page.htm"));
}

TEST_F(ReDiZiProgram, PortableCopyKeepsItsSettingsBesideItself) {
    write_file(program() / "ReDiZi.cfg",
               "[Settings]\nInstallation=portable\nApplicationData=%programpath%\n"
               "PersonalData=%programpath%\n");
    const ProgramRun result = run("/c:1 /f:p /l:1");
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(std::filesystem::exists(program() / "ReDiZi.ini"));
    EXPECT_FALSE(std::filesystem::exists(user_.home() / ".local"));
    EXPECT_FALSE(std::filesystem::exists(user_.home() / "Documents"));
}

// The words of page `page` of a PDF with their top left corners in
// millimetres, as pdftotext reads them.
struct PdfWord {
    double x = 0, y = 0;
    std::string text;
};

std::vector<PdfWord> pdf_words(const std::filesystem::path& pdf, int page) {
    const std::filesystem::path out = pdf.string() + ".words";
    const std::string command = "pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                std::to_string(page) + " '" + pdf.string() + "' '" + out.string() +
                                "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << "pdftotext (poppler-utils) is needed";
    const std::string text = read_file(out).value_or("");
    std::vector<PdfWord> words;
    constexpr double kMillimetresPerPoint = 25.4 / 72;
    for (std::size_t at = text.find("<word "); at != std::string::npos;
         at = text.find("<word ", at + 1)) {
        PdfWord word;
        word.x = std::stod(text.substr(text.find("xMin=\"", at) + 6)) * kMillimetresPerPoint;
        word.y = std::stod(text.substr(text.find("yMin=\"", at) + 6)) * kMillimetresPerPoint;
        const std::size_t begin = text.find('>', at) + 1;
        word.text = text.substr(begin, text.find("</word>", begin) - begin);
        words.push_back(word);
    }
    return words;
}

// The grid at (left, top) mm with cells `cell` mm wide, read from the digits
// inside it; digits pdftotext joined into one word fill cells to the right.
engine::CellGrid grid_at(const std::vector<PdfWord>& words, double left, double top, double cell) {
    engine::CellGrid grid{};
    for (const PdfWord& word : words) {
        const int column = static_cast<int>((word.x - left) / cell);
        const int row = static_cast<int>((word.y - top) / cell);
        if (word.x < left || word.y < top || row > 8 || column > 8) continue;
        for (std::size_t i = 0; i < word.text.size(); ++i) {
            const char c = word.text[i];
            const auto at = static_cast<std::size_t>(column) + i;
            if (c >= '1' && c <= '9' && at < 9)
                grid[static_cast<std::size_t>(row) * 9 + at] = static_cast<std::uint8_t>(c - '0');
        }
    }
    return grid;
}

// The grid numbers ("12.") in reading order: row by row, left to right.
std::vector<std::string> words_starting_with_a_number(std::vector<PdfWord> words) {
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::pair(std::lround(a.y), a.x) < std::pair(std::lround(b.y), b.x);
    });
    std::vector<std::string> found;
    for (const PdfWord& word : words)
        if (!word.text.empty() && word.text.back() == '.' && word.text.front() >= '1' &&
            word.text.front() <= '9')
            found.push_back(word.text);
    return found;
}

// A batch to a ".pdf" file is one book: 13 puzzles on three pages (6, 6, 1)
// easiest first, numbered, then their solutions on one page in the same order.
TEST_F(ReDiZiProgram, ABatchToAPdfFileIsABookWithTheSolutionsAtTheBack) {
    const ProgramRun result = run("/c:13 /f:book.pdf");
    EXPECT_EQ(result.status, 0) << result.errors;
    const std::filesystem::path pdf = program() / "book.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_LT(std::filesystem::file_size(pdf), 200'000u);
    const std::string info_file = (user_.home() / "info.txt").string();
    ASSERT_EQ(std::system(("pdfinfo '" + pdf.string() + "' >'" + info_file + "'").c_str()), 0);
    const std::string info = read_file(info_file).value_or("");
    EXPECT_NE(info.find("Pages:           4\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         ReDiZi\n"), std::string::npos) << info;

    // A4 (the test locale's paper): the band of 152 mm centred, 22 mm down.
    const double left = (210.0 - 152) / 2;
    const double top = 22;
    const std::vector<std::size_t> on_page{6, 6, 1};
    std::vector<engine::CellGrid> puzzles;
    for (int page = 1; page <= 3; ++page) {
        const std::vector<PdfWord> words = pdf_words(pdf, page);
        const std::vector<std::string> numbers = words_starting_with_a_number(words);
        ASSERT_EQ(numbers.size(), on_page[static_cast<std::size_t>(page - 1)]) << page;
        for (std::size_t place = 0; place < numbers.size(); ++place) {
            EXPECT_EQ(numbers[place], std::to_string(puzzles.size() + 1) + ".");
            puzzles.push_back(grid_at(words, left + 80.0 * static_cast<double>(place % 2),
                                      top + 80.0 * static_cast<double>(place / 2), 8));
        }
    }
    const std::vector<PdfWord> solution_words = pdf_words(pdf, 4);
    std::vector<std::string> expected_numbers;
    for (std::size_t n = 1; n <= 13; ++n) expected_numbers.push_back(std::to_string(n) + ".");
    EXPECT_EQ(words_starting_with_a_number(solution_words), expected_numbers);
    for (std::size_t n = 0; n < puzzles.size(); ++n) {
        EXPECT_EQ(solutions_of(puzzles[n]), 1) << "puzzle " << n + 1;
        engine::CellGrid solved = puzzles[n];
        engine::SolveStats stats{};
        stats.solutions = 2;
        engine::count_solutions(puzzles[n], solved, stats, nullptr, nullptr, 0);
        const engine::CellGrid printed =
            grid_at(solution_words, left + 50.0 * static_cast<double>(n % 3),
                    top + 46.0 * static_cast<double>(n / 3), 4);
        EXPECT_EQ(printed, solved) << "solution " << n + 1;
    }
}

}  // namespace
