/*
 * Checks how the setting readers treat a settings profile: the defaults they use when a key or the
 * whole file is missing, how they clamp or replace out-of-range numbers, and which corrected
 * values they write back into the file. Each test writes the text of the settings file into a
 * fresh temporary folder, opens a Profile on it, calls the readers, then inspects the returned
 * values or the keys left on disk. A new Profile is built after every write_settings, so each read
 * starts from the file as just written. The stored helper also opens its own Profile, so it sees
 * only what a reader actually saved.
 */
#include "app/settings_keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

using test_support::read_file;
using test_support::TempFolder;
using test_support::write_file;
using utility::Profile;

// Every Profile made here points at the same file name inside the fixture's TempFolder, which is
// new for each test, so tests never see each other's settings.
class SettingsKeys : public testing::Test {
  protected:
    Profile settings() const { return Profile(folder_ / "ReDiZi.ini"); }
    void write_settings(const std::string& text) const { write_file(folder_ / "ReDiZi.ini", text); }
    // Returns nullopt when the key is absent, which lets tests tell an unwritten key apart from
    // one written as empty text.
    std::optional<std::string> stored(std::string_view section, std::string_view key) const {
        return settings().find(section, key);
    }

    TempFolder folder_;
};

// With no file at all, loading still returns every default and creates the file with six Options
// keys. Language, background, font colour and list fill are read as defaults but are not written.
TEST_F(SettingsKeys, AMissingFileReadsAllDefaultsAndWritesThoseWrittenAtStart) {
    Profile profile = settings();
    const app::GlobalSettings global = app::load_global_settings(profile);
    EXPECT_EQ(global.language, "");
    EXPECT_TRUE(global.show_tips);
    EXPECT_EQ(global.tip_seconds, 10);
    // tip_hundredths scales the seconds by 100, so 10 seconds gives 1000.
    EXPECT_EQ(global.tip_hundredths(), 1000);
    EXPECT_EQ(global.show_filename, "On");
    EXPECT_EQ(global.mouse_wheel, 3);
    EXPECT_EQ(global.background, "~blue.gif");
    EXPECT_EQ(global.font_face, "MS Sans Serif");
    EXPECT_EQ(global.font_size, 8);
    EXPECT_EQ(global.font_colour, -1);
    EXPECT_EQ(global.list_fill, -1);
    // Compared byte for byte, so the key order and the bare \n line endings of a newly created
    // file are part of what is checked.
    EXPECT_EQ(read_file(folder_ / "ReDiZi.ini"),
              "[Options]\nShowTip=1\nTipDisplay=10\nShowFilename=On\nMouseWheel=3\n"
              "FontFace=MS Sans Serif\nFontSize=8\n");
}

// One row of the clamp table: the Options lines to load, a getter for the field under test, the
// value it must hold, and the key whose stored text is checked afterwards. That key need not be
// the field's own key.
struct GlobalCase {
    const char* options;  // the Options section's lines
    std::function<std::int32_t(const app::GlobalSettings&)> field;
    std::int32_t value;
    const char* key;
    const char* written;  // the key's text afterwards
};

class GlobalClamps : public SettingsKeys, public testing::WithParamInterface<GlobalCase> {};

TEST_P(GlobalClamps, ReadAndWriteBack) {
    // The rows use \r\n endings, so CRLF files are exercised here, while the other tests use \n.
    write_settings(std::string("[Options]\r\n") + GetParam().options);
    Profile profile = settings();
    // The case's Options text is added to the failure message, so a failing row can be identified.
    EXPECT_EQ(GetParam().field(app::load_global_settings(profile)), GetParam().value)
        << GetParam().options;
    EXPECT_EQ(stored("Options", GetParam().key), GetParam().written) << GetParam().options;
}

const auto kTip = [](const app::GlobalSettings& g) { return g.tip_seconds; };
// show_tips is a bool; widening it to 0 or 1 lets it share the int32 comparison used for the
// numeric fields.
const auto kShowTip = [](const app::GlobalSettings& g) { return std::int32_t{g.show_tips}; };
const auto kWheel = [](const app::GlobalSettings& g) { return g.mouse_wheel; };
const auto kSize = [](const app::GlobalSettings& g) { return g.font_size; };

// TipDisplay is held to 1..600: 0 and -5 become 1, while 601 and an overflowing number become 600,
// and the clamped value is written back. " 25 s" reads as 25 and its text is left as "25 s", so
// values already in range are not rewritten. ShowTip=2 becomes 1. MouseWheel 4 and 0 both give 3.
// A FontSize below 6 becomes 8. A missing FontFace is written as the default face.
INSTANTIATE_TEST_SUITE_P(
    Table, GlobalClamps,
    testing::Values(GlobalCase{"TipDisplay=0\r\n", kTip, 1, "TipDisplay", "1"},
                    GlobalCase{"TipDisplay=601\r\n", kTip, 600, "TipDisplay", "600"},
                    GlobalCase{"TipDisplay=600\r\n", kTip, 600, "TipDisplay", "600"},
                    GlobalCase{"TipDisplay=-5\r\n", kTip, 1, "TipDisplay", "1"},
                    GlobalCase{"TipDisplay=99999999999\r\n", kTip, 600, "TipDisplay", "600"},
                    GlobalCase{"TipDisplay= 25 s\r\n", kTip, 25, "TipDisplay", "25 s"},
                    GlobalCase{"ShowTip=0\r\n", kShowTip, 0, "ShowTip", "0"},
                    GlobalCase{"ShowTip=2\r\n", kShowTip, 1, "ShowTip", "1"},
                    GlobalCase{"MouseWheel=1\r\n", kWheel, 1, "MouseWheel", "1"},
                    GlobalCase{"MouseWheel=4\r\n", kWheel, 3, "MouseWheel", "3"},
                    GlobalCase{"MouseWheel=0\r\n", kWheel, 3, "MouseWheel", "3"},
                    GlobalCase{"FontFace=Arial\r\nFontSize=5\r\n", kSize, 8, "FontSize", "8"},
                    GlobalCase{"FontFace=Arial\r\nFontSize=6\r\n", kSize, 6, "FontSize", "6"},
                    GlobalCase{"FontSize=12\r\n", kSize, 12, "FontFace", "MS Sans Serif"},
                    GlobalCase{"FontSize=12\r\n", kSize, 12, "FontSize", "12"},
                    GlobalCase{"FontFace=\r\nFontSize=3\r\n", kSize, 8, "FontSize", "8"}));

// A face that is present with no size still reads as size 8, but nothing is written. This differs
// from the missing-file case, where FontSize is written.
TEST_F(SettingsKeys, AFontFaceThatIsThereLeavesAMissingSizeUnwritten) {
    write_settings("[Options]\r\nFontFace=Tahoma\r\n");
    Profile profile = settings();
    EXPECT_EQ(app::load_global_settings(profile).font_size, 8);
    EXPECT_EQ(stored("Options", "FontSize"), std::nullopt);
}

// 40 characters come back as the first 31, so the face is cut to a fixed length.
TEST_F(SettingsKeys, LongFontFacesAreCutToTheirField) {
    write_settings("[Options]\r\nFontFace=" + std::string(40, 'F') + "\r\n");
    Profile profile = settings();
    EXPECT_EQ(app::load_global_settings(profile).font_face, std::string(31, 'F'));
}

// The section name is lower case, and a comment line and spaces around "=" are present. The file
// must still be byte-identical afterwards, because values in range cause no write at all.
// Background is read from [Settings], alongside the Options keys.
TEST_F(SettingsKeys, ValuesInRangeAreNeitherChangedNorRewritten) {
    const std::string text =
        "; mine\n[options]\nShowTip = 0\nTipDisplay=30\nShowFilename=off\nMouseWheel=2\n"
        "FontFace=DejaVu Sans\nFontSize=11\nFontColor=255\nCurLanguage=deutsch\n"
        "[Settings]\nBackground=~grey.bmp\n";
    write_settings(text);
    Profile profile = settings();
    const app::GlobalSettings global = app::load_global_settings(profile);
    EXPECT_EQ(read_file(folder_ / "ReDiZi.ini"), text);
    EXPECT_EQ(global.language, "deutsch");
    EXPECT_FALSE(global.show_tips);
    EXPECT_EQ(global.tip_seconds, 30);
    // ShowFilename is kept as text; shows_file_name turns "off" into false.
    EXPECT_FALSE(app::shows_file_name(global.show_filename));
    EXPECT_EQ(global.mouse_wheel, 2);
    EXPECT_EQ(global.background, "~grey.bmp");
    EXPECT_EQ(global.font_face, "DejaVu Sans");
    EXPECT_EQ(global.font_size, 11);
    EXPECT_EQ(global.font_colour, 255);
}

// The expected results of the three main-window readers for one Options text.
struct ReaderCase {
    const char* options;
    std::int32_t last_gen;
    std::int32_t max_undo;
    std::int32_t line_thickness;
};

// Missing keys give 3, 100 and 1. LastGen 8 or 0 falls back to 3, while 7 and 1 are kept. MaxUndo
// is clamped to 10..1000, so 5 gives 10 and 5000 gives 1000. LineThickness 0 or -2 gives 1. The
// text "x" reads as 0, so MaxUndo becomes 10 rather than its default of 100.
TEST_F(SettingsKeys, MainWindowNumbersFallBackOrClamp) {
    const std::vector<ReaderCase> cases = {
        {"", 3, 100, 1},
        {"LastGen=8\nMaxUndo=5\nLineThickness=0\n", 3, 10, 1},
        {"LastGen=0\nMaxUndo=5000\nLineThickness=-2\n", 3, 1000, 1},
        {"LastGen=7\nMaxUndo=10\nLineThickness=3\n", 7, 10, 3},
        {"LastGen=1\nMaxUndo=1000\nLineThickness=1\n", 1, 1000, 1},
        {"LastGen=x\nMaxUndo=x\nLineThickness=x\n", 3, 10, 1}};
    for (const ReaderCase& c : cases) {
        write_settings(std::string("[Options]\n") + c.options);
        // A new Profile is opened for each case, because write_settings replaced the file.
        const Profile profile = settings();
        EXPECT_EQ(app::read_last_gen(profile), c.last_gen) << c.options;
        EXPECT_EQ(app::read_max_undo(profile), c.max_undo) << c.options;
        EXPECT_EQ(app::read_line_thickness(profile), c.line_thickness) << c.options;
    }
    write_settings("[Options]\nLastGen=8\n");
    Profile profile = settings();
    // Reading on the same Profile right after write_last_gen shows that the written value is seen
    // without reopening the file.
    app::write_last_gen(profile, 5);
    EXPECT_EQ(app::read_last_gen(profile), 5);
}

// Recognised spellings of yes and no are left exactly as stored. Anything else, including -1,
// reads as no and is rewritten as "Off", and so is a missing key.
TEST_F(SettingsKeys, CaptionPromptTakesOnOffAndWritesBackAnythingElseAsOff) {
    struct Case {
        const char* stored;
        bool asks;
        const char* afterwards;
    };
    for (const Case& c : {Case{"On", true, "On"}, Case{"YES", true, "YES"}, Case{"1", true, "1"},
                          Case{"true", true, "true"}, Case{"off", false, "off"},
                          Case{"-1", false, "Off"}, Case{"maybe", false, "Off"}}) {
        write_settings(std::string("[Options]\nSetPuzzleCaption=") + c.stored + "\n");
        Profile profile = settings();
        EXPECT_EQ(app::asks_for_puzzle_caption(profile), c.asks) << c.stored;
        EXPECT_EQ(stored("Options", "SetPuzzleCaption"), c.afterwards) << c.stored;
    }
    write_settings("");
    Profile profile = settings();
    EXPECT_FALSE(app::asks_for_puzzle_caption(profile));
    EXPECT_EQ(stored("Options", "SetPuzzleCaption"), "Off");
}

// MaxPrintPages 101 is out of range and becomes 1, not 100, and the 1 is written back. MarkOrig=0
// turns marking off, ExtSetPuzzleCaption=wp offers write protection, and a CopyFormat of rtf reads
// as empty text.
TEST_F(SettingsKeys, SmallerKeysKeepTheirDefaultsAndRanges) {
    write_settings(
        "[Options]\nMaxPrintPages=101\nMarkOrig=0\nExtSetPuzzleCaption=wp\n"
        "[Settings]\nCopyFormat=rtf\n");
    Profile profile = settings();
    EXPECT_EQ(app::read_max_print_pages(profile), 1);
    EXPECT_EQ(stored("Options", "MaxPrintPages"), "1");
    EXPECT_FALSE(app::marks_original_givens(profile));
    EXPECT_TRUE(app::offers_write_protect(profile));
    EXPECT_EQ(app::read_copy_format(profile), "");

    // Without MarkOrig or ExtSetPuzzleCaption, marking is on and write protection is not offered;
    // htm is kept as the copy format.
    write_settings("[Options]\nMaxPrintPages=100\n[Settings]\nCopyFormat=htm\n");
    profile = settings();
    EXPECT_EQ(app::read_max_print_pages(profile), 100);
    EXPECT_TRUE(app::marks_original_givens(profile));
    EXPECT_FALSE(app::offers_write_protect(profile));
    EXPECT_EQ(app::read_copy_format(profile), "htm");

    // With an empty file, preview maximize defaults to yes and writes Yes into the
    // [_PreviewWindow_] section.
    write_settings("");
    profile = settings();
    EXPECT_EQ(app::read_copy_format(profile), "");
    EXPECT_TRUE(app::preview_opens_maximized(profile));
    EXPECT_EQ(stored("_PreviewWindow_", "Maximize"), "Yes");

    // An empty Maximize value is treated like a missing one: it reads as yes and is rewritten.
    write_settings("[_PreviewWindow_]\nMaximize=\n");
    profile = settings();
    EXPECT_TRUE(app::preview_opens_maximized(profile));
    EXPECT_EQ(stored("_PreviewWindow_", "Maximize"), "Yes");
}

// take_maximized_at_close reads the main window's mark and resets it to No, so a second call
// returns false.
TEST_F(SettingsKeys, TheMaximizedMarkIsTakenOnce) {
    write_settings("[REDIZI,mainwindow]\nMaximize=Yes\n");
    Profile profile = settings();
    EXPECT_TRUE(app::take_maximized_at_close(profile));
    EXPECT_EQ(stored("REDIZI,mainwindow", "Maximize"), "No");
    EXPECT_FALSE(app::take_maximized_at_close(profile));
}

// Leading spaces are skipped and reading stops at the first non-digit. Text with no leading digits
// gives 0. Numbers beyond int32 saturate at its limits instead of wrapping.
TEST(ProfileNumber, ReadsLeadingDigitsAsTheSystemDoes) {
    EXPECT_EQ(app::profile_number("  12abc"), 12);
    EXPECT_EQ(app::profile_number("-7"), -7);
    EXPECT_EQ(app::profile_number("abc"), 0);
    EXPECT_EQ(app::profile_number(""), 0);
    EXPECT_EQ(app::profile_number("99999999999"), 2147483647);
    EXPECT_EQ(app::profile_number("-99999999999"), -2147483648);
}

}  // namespace
