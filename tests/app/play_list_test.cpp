/*
 * Tests PlayList, which reads the [PlayList] section of ReDiZi.cfg in a program folder: Counts
 * numbered entries, joined to the program folder and kept only when they name an existing file,
 * plus a Current key naming the entry in play. current() is 0 when there is no list, -1 when
 * Current matches no entry, and otherwise the entry's 1-based index. move_on returns the next
 * entry and writes it to Current; past the last it writes an empty Current and ends the list. The
 * [Buttons] section sets restrictions on controls, applied only while a list is active.
 */
#include "app/play_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

using app::PlayList;
using app::Restriction;
using test_support::read_file;
using test_support::TempFolder;
using test_support::write_file;

class PlayListTest : public testing::Test {
  protected:
    // "folder/x" makes "folder" a directory, so an entry naming it can be shown to be left out as
    // not a file.
    PlayListTest() {
        for (const char* name : {"a.sdk", "b.sdk", "c.sdk", "sub/d.sdk", "folder/x"})
            folder_.write(std::filesystem::path("program") / name, "x");
    }

    std::filesystem::path program_folder() const { return folder_ / "program" / ""; }
    std::filesystem::path list_file() const { return program_folder() / "ReDiZi.cfg"; }
    std::string in_program(const std::string& name) const {
        return (program_folder() / name).string();
    }
    PlayList load(const std::string& text) const {
        write_file(list_file(), text);
        return PlayList(list_file(), program_folder());
    }
    // The "(missing)" default tells an absent Current key apart from an empty one.
    std::string current_key() const {
        return utility::Profile(list_file()).read_text("PlayList", "Current", "(missing)");
    }

    TempFolder folder_;
};

TEST_F(PlayListTest, EntriesAndTheCurrentOneAsTheFileHasThem) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> entries;  // below the program folder
        int current;
        std::string current_key_after;  // "(missing)" when never written
    };
    const std::string folder = program_folder().string();
    // Current matches an entry regardless of case and trailing spaces, so "B.SDK  " is entry 2.
    // Counts of 0 or below leave no list and keep Current as it was; when entries are listed but
    // none names a file, Current is emptied. "sub/../sub/d.sdk" is stored normalised as sub/d.sdk.
    const Case cases[] = {
        {"no Counts", "[PlayList]\n1=a.sdk\nCurrent=x\n", {}, 0, "x"},
        {"Counts 0", "[PlayList]\nCounts=0\n1=a.sdk\nCurrent=x\n", {}, 0, "x"},
        {"Counts below 0", "[PlayList]\nCounts=-2\n1=a.sdk\n", {}, 0, "(missing)"},
        {"Current names the second",
         "[PlayList]\nCounts=3\n1=a.sdk\n2=b.sdk\n3=c.sdk\nCurrent=" + folder + "B.SDK  \n",
         {"a.sdk", "b.sdk", "c.sdk"},
         2,
         folder + "B.SDK"},
        {"Current empty",
         "[PlayList]\nCounts=2\n1=a.sdk\n2=b.sdk\nCurrent=\n",
         {"a.sdk", "b.sdk"},
         -1,
         ""},
        {"Current unmatched",
         "[PlayList]\nCounts=2\n1=a.sdk\n2=b.sdk\nCurrent=/elsewhere/a.sdk\n",
         {"a.sdk", "b.sdk"},
         -1,
         "/elsewhere/a.sdk"},
        {"missing files, empty entries and folders are left out",
         "[PlayList]\nCounts=6\n1=gone.sdk\n2=b.sdk\n3=\n4=folder\n5=sub/../sub/d.sdk\n6=c.sdk\n"
         "Current=" +
             folder + "sub/d.sdk\n",
         {"b.sdk", "sub/d.sdk", "c.sdk"},
         2,
         folder + "sub/d.sdk"},
        {"entries beyond Counts are not read",
         "[PlayList]\nCounts=1\n1=a.sdk\n2=b.sdk\n",
         {"a.sdk"},
         -1,
         "(missing)"},
        {"absolute entries are kept as they are",
         "[PlayList]\nCounts=1\n1=" + folder + "c.sdk\n",
         {"c.sdk"},
         -1,
         "(missing)"},
        {"no entry names a file: Current emptied",
         "[PlayList]\nCounts=2\n1=gone.sdk\n2=folder\nCurrent=gone.sdk\n",
         {},
         0,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayList list = load(c.text);
        std::vector<std::string> expected;
        for (const std::string& entry : c.entries) expected.push_back(in_program(entry));
        EXPECT_EQ(list.entries(), expected);
        EXPECT_EQ(list.current(), c.current);
        // A list counts as active exactly when current() is not 0.
        EXPECT_EQ(list.active(), c.current != 0);
        EXPECT_EQ(current_key(), c.current_key_after);
    }
}

TEST_F(PlayListTest, AMissingFileIsNoPlayListAndIsNotMade) {
    // Reading a missing file makes no list and moving on creates no file.
    PlayList list(list_file(), program_folder());
    EXPECT_FALSE(list.active());
    EXPECT_EQ(list.move_on(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(list_file()));
}

TEST_F(PlayListTest, AHugeCountsReadsAsTenThousandEntries) {
    // Counts is capped at 10000, so entry 10000 is read and entry 10001 is not.
    const PlayList list = load("[PlayList]\nCounts=2147483647\n10000=a.sdk\n10001=b.sdk\n");
    EXPECT_EQ(list.entries(), std::vector<std::string>{in_program("a.sdk")});
}

TEST_F(PlayListTest, MovingOnWalksTheEntriesThenEndsTheList) {
    PlayList list = load(
        "; kiosk\n[PlayList]\nCounts=3\n1=a.sdk\n2=b.sdk\n3=c.sdk\n[Buttons]\nHintButtons=h\n");
    // No Current key yet, so the list is active at -1 and the hint restriction from [Buttons]
    // already applies.
    ASSERT_EQ(list.current(), -1);
    EXPECT_EQ(list.restrictions().hint, Restriction::Hide);
    for (const char* name : {"a.sdk", "b.sdk", "c.sdk"}) {
        // Each step returns the full path below the program folder and stores the same path as
        // Current.
        EXPECT_EQ(list.move_on(), in_program(name));
        EXPECT_EQ(current_key(), in_program(name));
        // A restart goes on where the list stands.
        EXPECT_EQ(PlayList(list_file(), program_folder()).current(), list.current());
    }
    EXPECT_EQ(list.current(), 3);
    // Past the last entry Current is written empty, which a later read takes as no list, so the
    // restrictions drop back to none.
    EXPECT_EQ(list.move_on(), std::nullopt);
    EXPECT_EQ(current_key(), "");
    EXPECT_FALSE(list.active());
    EXPECT_EQ(list.restrictions(), app::PlayListRestrictions{});
    // The rest of the file stays as the administrator wrote it.
    EXPECT_EQ(read_file(list_file()),
              "; kiosk\n[PlayList]\nCounts=3\n1=a.sdk\n2=b.sdk\n3=c.sdk\nCurrent=\n"
              "[Buttons]\nHintButtons=h\n");
    // An ended list stays ended.
    EXPECT_EQ(list.move_on(), std::nullopt);
}

TEST_F(PlayListTest, WithoutAPlayListMovingOnWritesNothing) {
    // Counts=0 means no list, so the file is left unchanged byte for byte.
    const std::string text = "[Settings]\nDocumentPath=\n[PlayList]\nCounts=0\n1=a.sdk\n";
    PlayList list = load(text);
    EXPECT_EQ(list.move_on(), std::nullopt);
    EXPECT_EQ(read_file(list_file()), text);
}

TEST_F(PlayListTest, LongPathsAreKeptWhole) {
    // 120 + 1 + 120 + 1 + 60 + 4 = 306 characters before the program folder is even added.
    const std::string deep =
        std::string(120, 'd') + "/" + std::string(120, 'e') + "/" + std::string(60, 'f') + ".sdk";
    folder_.write(std::filesystem::path("program") / deep, "x");
    PlayList list = load("[PlayList]\nCounts=1\n1=" + deep + "\n");
    ASSERT_GT(in_program(deep).size(), 300u);
    EXPECT_EQ(list.move_on(), in_program(deep));
    EXPECT_EQ(current_key(), in_program(deep));
    EXPECT_EQ(PlayList(list_file(), program_folder()).current(), 1);
}

TEST(PlayListRestriction, WordsLettersAndDigits) {
    struct Case {
        const char* value;
        Restriction restriction;
    };
    // Words match regardless of case and trailing spaces; single letters d and h and the digits 1
    // and 2 work too. A leading space, longer words, "01", "3" and empty text give no restriction.
    const Case cases[] = {
        {"disable", Restriction::Disable}, {"DISABLE  ", Restriction::Disable},
        {"d", Restriction::Disable},       {"D", Restriction::Disable},
        {"1", Restriction::Disable},       {"hide", Restriction::Hide},
        {"Hide ", Restriction::Hide},      {"h", Restriction::Hide},
        {"2", Restriction::Hide},          {"", Restriction::None},
        {"0", Restriction::None},          {"3", Restriction::None},
        {"disabled", Restriction::None},   {"hidden", Restriction::None},
        {" h", Restriction::None},         {"01", Restriction::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::restriction_of(c.value), c.restriction) << '"' << c.value << '"';
}

TEST_F(PlayListTest, EachButtonsKeyRestrictsItsOwnControl) {
    // Each key sets only its own field; BtnOpen=x is not a valid value, so open stays
    // unrestricted.
    const PlayList list = load(
        "[PlayList]\nCounts=1\n1=a.sdk\n[Buttons]\nShowCandidates=1\nHintButtons=2\nSolveNext=d\n"
        "ItemSuggest=h\nBtnNew=disable\nBtnSave=hide\nBtnOpen=x\nBtnSettings=H\nMouseWheel=0\n");
    app::PlayListRestrictions expected;
    expected.show_candidates = Restriction::Disable;
    expected.hint = Restriction::Hide;
    expected.solve_next = Restriction::Disable;
    expected.suggest = Restriction::Hide;
    expected.new_puzzle = Restriction::Disable;
    expected.save = Restriction::Hide;
    expected.open = Restriction::None;
    expected.settings = Restriction::Hide;
    expected.mouse_wheel = 0;
    EXPECT_EQ(list.restrictions(), expected);
}

TEST_F(PlayListTest, MouseWheelTakesZeroToThreeOnly) {
    struct Case {
        const char* value;
        std::optional<int> wheel;
    };
    // Only 0 to 3 are taken, trailing spaces allowed; anything else leaves mouse_wheel unset.
    const Case cases[] = {{"0", 0},
                          {"3", 3},
                          {"2 ", 2},
                          {"4", std::nullopt},
                          {"-1", std::nullopt},
                          {"", std::nullopt},
                          {"1x", std::nullopt}};
    for (const Case& c : cases) {
        const PlayList list = load(
            std::string("[PlayList]\nCounts=1\n1=a.sdk\n[Buttons]\nMouseWheel=") + c.value + "\n");
        EXPECT_EQ(list.restrictions().mouse_wheel, c.wheel) << '"' << c.value << '"';
    }
}

TEST_F(PlayListTest, ButtonsAreIgnoredWithoutAPlayList) {
    // The only entry names a missing file, so there is no list and [Buttons] is not applied.
    const PlayList list =
        load("[PlayList]\nCounts=1\n1=gone.sdk\n[Buttons]\nHintButtons=h\nMouseWheel=0\n");
    EXPECT_EQ(list.restrictions(), app::PlayListRestrictions{});
}

}  // namespace
