/*
 * Tests for app::write_puzzle, run through a fixture that saves its BatchBoard into a temporary
 * folder. The fixture also holds a Profile settings file there and hooks that record caption
 * prompts, error texts and export calls. Each test sets the settings or board fields, calls save,
 * and then checks the byte count returned, the final name, the file's bytes and what the hooks
 * recorded.
 */
#include "app/puzzle_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/puzzle_file.h"
#include "board/text_fields.h"
#include "tests/app/batch_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace {

// A file's bytes; empty when it cannot be read.
std::string contents(const std::filesystem::path& file) {
    return test_support::read_file(file).value_or(std::string{});
}

using test_support::BatchBoard;
using test_support::TempFolder;
using test_support::write_file;

class PuzzleWriter : public testing::Test {
  protected:
    PuzzleWriter() {
        // The name "Middle" turns up again in the "grid.txt" case, written after the rendered text
        // and followed by a blank line.
        board_.load(3, "Middle");
        hooks_.render = [](std::string_view format) {
            // "txt" and "htm" give text, as the board's renderer does; the rest nothing.
            std::string text;
            if (format == "txt" || format == "htm") text.append("[").append(format).append("]\r\n");
            return text;
        };
        // Stands in for the caption prompt and counts each call. A negative answer_ returns -1,
        // which is a cancel. Otherwise it sets the caption to typed_, sets kReadOnly when protect_
        // is on, and returns the typed length (4 for "Mine").
        hooks_.ask_caption = [this] {
            ++prompts_;
            if (answer_ < 0) return -1;
            board::set_field_text(board_.val.CAPTION, typed_);
            if (protect_) board_.val.FLFLAGS |= board::kReadOnly;
            return static_cast<int>(typed_.size());
        };
        hooks_.show_error = [this](std::string_view text) { messages_.emplace_back(text); };
        hooks_.export_and_open = [this](const std::string& tpl, const std::string& file) {
            opened_.push_back(tpl + " " + file);
        };
    }

    // Returns the bytes written, which is 0 when nothing was written. It copies request.name back
    // into the caller's name so the test sees the name write_puzzle settled on, such as "plain"
    // turning into "plain.sdk".
    std::size_t save(std::string& name, app::WriteMode mode = app::WriteMode::Create,
                     const std::string& tpl = {}) {
        app::PuzzleWrite request;
        request.name = name;
        request.mode = mode;
        request.template_path = tpl;
        request.settings_folder = folder_.path();
        const std::size_t written = app::write_puzzle(
            request, {board_.val, board_.puzzle, board_.strikeouts}, settings_, hooks_);
        name = request.name;
        return written;
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    TempFolder folder_;
    // Declared after folder_ because members are built in declaration order, so the folder's path
    // is ready when this profile is made.
    utility::Profile settings_{folder_ / "redizi.ini"};
    BatchBoard board_;
    app::PuzzleWriterHooks hooks_;
    int prompts_ = 0;
    int answer_ = 1;
    std::string typed_ = "Mine";
    bool protect_ = false;
    std::vector<std::string> messages_;
    std::vector<std::string> opened_;
};

TEST_F(PuzzleWriter, TheNamePartChoosesTheFormat) {
    // A folder with a dot in its name shows that only the last name part counts: "a.b/p" still
    // gets ".sdk" appended.
    std::filesystem::create_directory(folder_ / "a.b");
    struct Case {
        std::string name, written, starts_with;
    };
    const std::string native = board::WritePuzzleFile(board_.val, board_.puzzle, board_.strikeouts);
    // An unknown extension gets ".sdk" added ("odd.xyz" becomes "odd.xyz.sdk"), while "kept.SDK"
    // stays as it is. The htm and txt names go through the render hook. The expected size equals
    // the whole expected text, so each file holds exactly these bytes.
    for (const Case& c : std::vector<Case>{
             {"plain", "plain.sdk", native},
             {"a.b/p", "a.b/p.sdk", native},
             {"odd.xyz", "odd.xyz.sdk", native},
             {"kept.SDK", "kept.SDK", native},
             {"page.htm", "page.htm", "[htm]\r\n"},
             {"grid.txt", "grid.txt", "[txt]\r\nMiddle\r\n\r\n"},
         }) {
        SCOPED_TRACE(c.name);
        std::string name = path(c.name);
        EXPECT_EQ(save(name), c.starts_with.size());
        EXPECT_EQ(name, path(c.written));
        EXPECT_EQ(contents(name), c.starts_with);
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(PuzzleWriter, AMissingCaptionSwitchIsWrittenOffAndNothingAsks) {
    std::string name = path("p");
    ASSERT_GT(save(name), 0u);
    EXPECT_EQ(settings_.read_text("Options", "SetPuzzleCaption"), "Off");
    EXPECT_EQ(prompts_, 0);
}

TEST_F(PuzzleWriter, ACancelledPromptWritesNothingAndSaysNothing) {
    settings_.write("Options", "SetPuzzleCaption", "yes");
    answer_ = -1;
    std::string name = path("p");
    EXPECT_EQ(save(name), 0u);
    EXPECT_EQ(prompts_, 1);
    EXPECT_FALSE(std::filesystem::exists(path("p.sdk")));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(PuzzleWriter, ACaptionFromThePromptDropsTheLevel) {
    // "ON" here, "yes" and "on" elsewhere all count as switched on: each of them makes the prompt
    // run.
    settings_.write("Options", "SetPuzzleCaption", "ON");
    std::string name = path("p");
    ASSERT_GT(save(name), 0u);
    board::VAL read{};
    board::PUZZLE puzzle{};
    board::ReadPuzzleFile(name, contents(name), read, nullptr, nullptr, &puzzle);
    EXPECT_EQ(board::field_text(read.CAPTION), "Mine");
    // The low four bits of FLFLAGS must read zero once a prompted caption has been saved.
    EXPECT_EQ(read.FLFLAGS & 0xF, 0);
}

TEST_F(PuzzleWriter, AWriteProtectedFileIsNeverWrittenOver) {
    settings_.write("Options", "SetPuzzleCaption", "on");
    protect_ = true;
    std::string name = path("p.sdk");
    ASSERT_GT(save(name), 0u);
    EXPECT_TRUE(app::is_write_protected(name));
    const std::string before = contents(name);

    protect_ = false;
    // Flipping cell 1 makes a second write differ, so unchanged bytes prove the protected file was
    // left alone.
    board_.val.V[1] = board_.val.V[1] == 0 ? 1 : 0;
    EXPECT_EQ(save(name), 0u);
    EXPECT_EQ(messages_, (std::vector<std::string>{"Error creating file:\r\n" + name +
                                                   " \r\nPuzzle is read only."}));
    EXPECT_EQ(contents(name), before);

    std::string other = path("q.sdk");
    ASSERT_GT(save(other), 0u);
    EXPECT_FALSE(app::is_write_protected(other));
}

TEST_F(PuzzleWriter, AWriteThatFailsHalfWayLeavesThePreviousFile) {
    const std::string old_bytes(3000, 'o');
    write_file(path("p.sdk"), old_bytes);
    std::string name = path("p.sdk");
    {
        // The limit sits below a full puzzle file, so the write stops part way. The scope lifts
        // the limit before the checks, and the 3000-byte old file has to come through intact.
        test_support::FileSizeLimit limit(board::kPuzzleFileSize / 2);
        EXPECT_EQ(save(name), 0u);
    }
    EXPECT_EQ(contents(name), old_bytes);
    EXPECT_EQ(messages_, (std::vector<std::string>{"Error creating file:\r\n" + name}));
}

TEST_F(PuzzleWriter, TheWorkingPuzzleKeepsItsFileName) {
    settings_.write("Options", "SetPuzzleCaption", "on");
    board::set_field_text(board_.puzzle.FILENAME, "from.sdk");
    board_.val.FLFLAGS |= board::kReadOnly;
    // An empty name saves the working puzzle as default.sdk_ in the settings folder, at the full
    // kPuzzleFileSize. It skips the prompt even with captions on, records FILENAME as CurFilename,
    // and leaves the file writable despite kReadOnly.
    std::string name;
    ASSERT_EQ(save(name), board::kPuzzleFileSize);
    EXPECT_EQ(prompts_, 0);
    EXPECT_EQ(settings_.read_text("Settings", "CurFilename"), "from.sdk");
    EXPECT_FALSE(app::is_write_protected(path("default.sdk_")));
}

TEST_F(PuzzleWriter, AnExportWritesTheTemplatesTextAndFollowsItUp) {
    std::string name = path("out.htm");
    // The template "htm" picks the rendered format, and the export hook receives the template and
    // then the file.
    ASSERT_GT(save(name, app::WriteMode::ExportAndOpen, "htm"), 0u);
    EXPECT_EQ(contents(name), "[htm]\r\n");
    EXPECT_EQ(opened_, (std::vector<std::string>{"htm " + name}));
}

TEST(OpenedFileCaption, IsTheNameLessItsLastFourCharacters) {
    // Exactly four characters are dropped, whatever they are: "abcd" gives "" and "abcde" gives
    // "a". A dot in a folder name ("x.y") has no effect.
    EXPECT_EQ(app::caption_of_opened_file("/x.y/Sunday.sdk"), "Sunday");
    EXPECT_EQ(app::caption_of_opened_file("/x/a.txt"), "a");
    EXPECT_EQ(app::caption_of_opened_file("/x/abcd"), "");
    EXPECT_EQ(app::caption_of_opened_file("abcde"), "a");
    // File-system names are UTF-8; captions hold Windows-1252.
    EXPECT_EQ(app::caption_of_opened_file("/x/S\xC3\xB8.sdk"), "S\xF8");
}

}  // namespace
