/*
 * Calls write_batch_puzzle directly, in a temporary folder, on a level-3 puzzle titled Middle,
 * with the fixture renderer and a message recorder. The output's extension and the format decide
 * the mode. A .txt file is appended to, and gets a title and blank line only in the txt format.
 * Other extensions replace the file and end the batch. The sdk format, or a very short extension,
 * appends puzzle file records. Read-only puzzle files, paths that cannot be opened, templates that
 * give nothing or are too big, and names over the path width are refused with a message.
 */
#include "app/batch_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/start_options.h"
#include "board/puzzle_file.h"
#include "tests/app/batch_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::BatchBoard;
using test_support::Messages;
using test_support::read_file;
using test_support::TempFolder;
using test_support::write_file;

class BatchWriter : public testing::Test {
  protected:
    // Every test starts from this board, so the rendered first row is always 530070000.
    BatchWriter() { board_.load(3, "Middle"); }

    app::BatchWriteResult write(const std::string& file, const std::string& template_name) {
        return app::write_batch_puzzle({file, template_name}, board_.val, board_.puzzle,
                                       board_.strikeouts, test_support::fake_render,
                                       messages_.sink());
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    TempFolder folder_;
    BatchBoard board_;
    Messages messages_;
};

TEST_F(BatchWriter, TextFilesGetEachPuzzleAppendedWithItsTitleAndABlankLine) {
    // Existing content must survive, since text output appends.
    write_file(path("out.txt"), "earlier run\r\n");
    for (int i = 0; i < 2; ++i) {
        const app::BatchWriteResult result = write(path("out.txt"), "txt");
        EXPECT_TRUE(result.written);
        // A text file can take more puzzles, so last_puzzle stays false.
        EXPECT_FALSE(result.last_puzzle);
    }
    const std::string one = "[txt] 530070000\r\nMiddle\r\n\r\n";
    EXPECT_EQ(read_file(path("out.txt")), "earlier run\r\n" + one + one);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(BatchWriter, OnlyTheTxtFormatAddsTheTitle) {
    // A .txt extension adds no title when the format is htm. The trailing space of "out.TXT " is
    // dropped, so that write lands in out.TXT.
    EXPECT_TRUE(write(path("out.txt"), "htm").written);
    EXPECT_TRUE(write(path("out.TXT "), "htm").written);
    EXPECT_EQ(read_file(path("out.txt")), "[htm] 530070000\r\n");
    EXPECT_EQ(read_file(path("out.TXT")), "[htm] 530070000\r\n");
}

TEST_F(BatchWriter, OtherExtensionsMakeTheFileAnewWithOnePuzzle) {
    // The older, longer content must vanish entirely: the file is made anew, not overwritten in
    // place.
    write_file(path("x.htm"), "an older page that is much longer than the new one");
    const std::string template_path = path("page.tpl");
    const app::BatchWriteResult result = write(path("x.htm"), template_path);
    EXPECT_TRUE(result.written);
    EXPECT_TRUE(result.last_puzzle);
    // A template path is passed as the format, so the renderer's bracket shows the whole path.
    EXPECT_EQ(read_file(path("x.htm")), "[" + template_path + "] 530070000\r\n");
    // Without a dot the name's start is its extension: never "txt".
    EXPECT_TRUE(write(path("plain"), "txt").last_puzzle);
    // The format is still txt, so the title and blank line follow even though the file was made
    // anew.
    EXPECT_EQ(read_file(path("plain")), "[txt] 530070000\r\nMiddle\r\n\r\n");
}

TEST_F(BatchWriter, NativeOutputAppendsPuzzleFileRecords) {
    struct Case {
        std::string file;
        std::string template_name;
        std::string written_to;
    };
    // An sdk format in either case, or a txt format with a one- or two-letter extension or none,
    // writes native records. A name not already ending in .sdk gets .sdk added.
    const std::vector<Case> cases = {{path("a.sdk"), "sdk", path("a.sdk")},
                                     {path("b.dat"), "SDK", path("b.dat.sdk")},
                                     {path("c.ab"), "txt", path("c.ab.sdk")},
                                     {path("d.x"), "txt", path("d.x.sdk")},
                                     {"e", "txt", "e.sdk"}};
    // Names of four characters or less are relative: to the program folder in a run.
    const std::filesystem::path working_folder = std::filesystem::current_path();
    // This changes the working folder of the whole process so that the bare name "e" lands in the
    // temporary folder; it is put back after the loop.
    std::filesystem::current_path(folder_.path());
    // The expected record comes from the same board, so two writes must give exactly two copies.
    const std::string record = board::WritePuzzleFile(board_.val, board_.puzzle, board_.strikeouts);
    for (const Case& c : cases) {
        EXPECT_TRUE(write(c.file, c.template_name).written) << c.file;
        EXPECT_TRUE(write(c.file, c.template_name).written) << c.file;
        EXPECT_EQ(read_file(c.written_to), record + record) << c.file;
    }
    std::filesystem::current_path(working_folder);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(BatchWriter, WriteProtectedPuzzleFilesAreNotAppendedTo) {
    board::VAL protected_val = board_.val;
    // The read-only bit plus level 3; the old file's record carries that bit.
    protected_val.FLFLAGS = board::kReadOnly | 3;
    const std::string old_record =
        board::WritePuzzleFile(protected_val, board_.puzzle, board_.strikeouts);
    write_file(path("locked.sdk"), old_record);

    // The refusal leaves the file as it was and shows one error ending in the read-only reason.
    EXPECT_FALSE(write(path("locked.sdk"), "sdk").written);
    EXPECT_EQ(read_file(path("locked.sdk")), old_record);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0],
              "Error creating file:\r\n" + path("locked.sdk") + " \r\nPuzzle is read only.");
}

TEST_F(BatchWriter, FilesThatCannotBeOpenedGiveTheFileError) {
    const std::string missing_folder = path("missing/out.txt");
    // Text, replacing and native writes all give the same error form, naming the path they tried.
    EXPECT_FALSE(write(missing_folder, "txt").written);
    EXPECT_FALSE(write(path("missing/x.htm"), "htm").written);
    EXPECT_FALSE(write(path("missing/x.sdk"), "sdk").written);
    ASSERT_EQ(messages_.shown.size(), 3u);
    EXPECT_EQ(messages_.shown[0], "Error creating file:\r\n" + missing_folder);
    EXPECT_EQ(messages_.shown[2], "Error creating file:\r\n" + path("missing/x.sdk"));
}

TEST_F(BatchWriter, ATemplateThatGivesNothingLeavesTheFileAndNamesTheTemplate) {
    // A template too big never reaches the renderer (whose message would be a
    // box): its message goes to the run's own sink, before the file error.
    const std::string big = path("big.tpl");
    // 65533 bytes, one more than the 65532 the message allows.
    write_file(big, std::string(65533, 'x'));
    struct Case {
        std::string template_name;
        std::vector<std::string> first_messages;
    };
    const std::vector<Case> cases = {
        {"nothing", {}},
        {big, {"Template-file to big.\r\nMax: 65532 Bytes"}},
    };
    for (const Case& c : cases) {
        // The file is reset in each round, so "kept" shows that a failed template never empties
        // it.
        write_file(path("x.htm"), "kept");
        messages_.shown.clear();
        const app::BatchWriteResult result = write(path("x.htm"), c.template_name);
        EXPECT_FALSE(result.written) << c.template_name;
        EXPECT_EQ(read_file(path("x.htm")), "kept");
        ASSERT_EQ(messages_.shown.size(), c.first_messages.size() + 1) << c.template_name;
        for (std::size_t i = 0; i < c.first_messages.size(); ++i)
            EXPECT_EQ(messages_.shown[i], c.first_messages[i]);
        const std::string& error = messages_.shown.back();
        EXPECT_TRUE(error.starts_with("Error creating file:\r\n" + path("x.htm"))) << error;
        // The file error ends with the template's name, whichever way the template failed.
        EXPECT_TRUE(error.ends_with(c.template_name)) << error;
    }
}

TEST_F(BatchWriter, NamesTooLongForTheirFieldAreRefusedNotCut) {
    // 259 characters fit; one more after ".sdk" or in the name does not.
    const std::string base = folder_.path().string() + "/";
    // kPathWidth minus the folder prefix and the four characters of ".txt" gives a name exactly
    // kPathWidth long.
    const std::string fits = base + std::string(app::kPathWidth - base.size() - 4, 'a') + ".txt";
    ASSERT_EQ(fits.size(), app::kPathWidth);
    EXPECT_TRUE(write(fits, "txt").written);

    // One character longer than the name that fits.
    const std::string too_long =
        base + std::string(app::kPathWidth - base.size() - 3, 'b') + ".txt";
    EXPECT_FALSE(write(too_long, "txt").written);
    // Its length is kPathWidth - 3, so adding ".sdk" makes it one over the width.
    const std::string native = base + std::string(app::kPathWidth - base.size() - 3, 'c');
    EXPECT_FALSE(write(native, "sdk").written);
    // A template name over the width is refused as well.
    EXPECT_FALSE(write(path("x.htm"), std::string(app::kPathWidth + 1, '/')).written);
    // Each refusal shows one message, and none of them creates a file.
    EXPECT_EQ(messages_.shown.size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(too_long));
    EXPECT_FALSE(std::filesystem::exists(native + ".sdk"));
    EXPECT_FALSE(std::filesystem::exists(path("x.htm")));
}

}  // namespace
