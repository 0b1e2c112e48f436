/*
 * Tests GetLangText: it looks up a key's text in the selected language, puts a string or number
 * argument in place of the placeholder, and writes text, tooltip and icon into an optional control
 * and tooltip control. The fixture writes English.lng with the given lines, then rescans and
 * selects English (2), so file lines override the built-in English text key by key. Keys with no
 * text return their lowercased name.
 */
#include <gtest/gtest.h>

#include "dialogs/language_module.h"
#include "tests/dialogs/language_test_support.h"

namespace dialogs {
namespace {

using testing::LanguageHarness;
using testing::RecordingControl;

class GetLangText : public ::testing::Test {
  protected:
    LanguageHarness harness;
    // Declared after harness, so the harness exists before make() uses it.
    LanguageModule module = harness.make();

    // English with a file that adds the given lines.
    void load_english(std::string_view extra_lines = {}) {
        // The file is written even when the lines are empty, so each call replaces the previous
        // English.lng before the rescan.
        harness.folder.write("English.lng", extra_lines);
        module.InitLanguages(true);
        module.SelectLanguage(2);
    }
};

TEST_F(GetLangText, LanguageHasNoTextUntilAFileGivesOne) {
    load_english();
    RecordingControl control;
    // Language has no built-in English text, so the result is the lowercased key name and the
    // control's text is left empty.
    EXPECT_EQ(module.GetLangText(LangKey::Language, "x", std::int64_t{0}, &control), "language");
    EXPECT_EQ(control.text, "");
    load_english("Language=English\r\n");
    EXPECT_EQ(module.GetLangText(LangKey::Language), "English");
}

TEST_F(GetLangText, ValueArgumentsReplaceThePlaceholder) {
    load_english();
    // Results caps the count at 100, so 250 shows as " > 100".
    EXPECT_EQ(module.GetLangText(LangKey::Results, {}, std::int64_t{250}),
              "Found solutions:  > 100");
    EXPECT_EQ(module.GetLangText(LangKey::Results, {}, std::int64_t{100}), "Found solutions: 100");
    // A time of 0 shows as "< 1 ms" rather than "0 ms".
    EXPECT_EQ(module.GetLangText(LangKey::Success, {}, std::int64_t{0}),
              "Success!\r\nElapsed Time: < 1 ms");
    EXPECT_EQ(module.GetLangText(LangKey::Success, {}, std::int64_t{42}),
              "Success!\r\nElapsed Time: 42 ms");
    // The value is in hundredths of a second: 18,799 / 100 = 187 s, which is 3 min 7 s, shown as
    // 0:03:07.
    EXPECT_EQ(module.GetLangText(LangKey::Completed, {}, std::int64_t{18'799}),
              "Success!\r\nYou have solved the puzzle.\r\nTime: 0:03:07");
    EXPECT_EQ(module.GetLangText(LangKey::ItemShowCandidate, {}, std::string_view("7")), "Show 7");
    EXPECT_EQ(module.GetLangText(LangKey::ItemExcludeCandidate, {}, std::string_view("2, 5")),
              "Exclude 2, 5");
    // Other keys keep their placeholder for the caller.
    EXPECT_EQ(module.GetLangText(LangKey::please_wait, "x"), " %s Please wait ...");
}

TEST_F(GetLangText, PercentSignsInATranslationAreText) {
    load_english("Success=L\xF8st 100% sikkert: %s ms %n %d\r\nBtnHint=%d%% %s\r\n");
    // Only the first %s becomes the value; the "100%", "%n" and "%d" in the translation stay as
    // written.
    EXPECT_EQ(module.GetLangText(LangKey::Success, {}, std::int64_t{9}),
              "L\xF8st 100% sikkert: 9 ms %n %d");
    RecordingControl control;
    module.GetLangText(LangKey::BtnHint, "%s%n", std::int64_t{0}, &control);
    // The control gets the translation unchanged with the argument added directly after it, so its
    // own %d%% and %s are not read as placeholders.
    EXPECT_EQ(control.text, "%d%% %s%n");
}

TEST_F(GetLangText, ResultWithoutPlaceholderIsTheRawText) {
    load_english("Results=No count here\r\n");
    // With no %s in the text, the value is dropped and the text comes back as is.
    EXPECT_EQ(module.GetLangText(LangKey::Results, {}, std::int64_t{3}), "No count here");
}

TEST_F(GetLangText, SpecialKeys) {
    load_english();
    const std::string mail = module.GetLangText(LangKey::InfoTellAFriend);
    // Carriage returns are removed from the mail text, leaving bare line feeds.
    EXPECT_EQ(mail.find('\r'), std::string::npos);
    EXPECT_EQ(mail.substr(0, 7), "Hi. \n \n");

    RecordingControl control;
    EXPECT_EQ(module.GetLangText(LangKey::exclude_based_on, {}, LangKey::naked_pairs, &control),
              " Exclude based on:  'Naked Pairs'");
    EXPECT_EQ(control.text, " Exclude based on:  'Naked Pairs'");
    // The value may be a LangKey or that key's index; either way the named method is appended in
    // quotes.
    EXPECT_EQ(
        module.GetLangText(LangKey::exclude_based_on, {}, std::int64_t{key_index(LangKey::x_wing)}),
        " Exclude based on:  'X-Wing'");
    EXPECT_EQ(module.GetLangText(LangKey::exclude_based_on), " Exclude based on:");
    // With no value, or a negative one, only the heading is returned.
    EXPECT_EQ(module.GetLangText(LangKey::exclude_based_on, {}, std::int64_t{-3}),
              " Exclude based on:");
}

TEST_F(GetLangText, EscapedLineBreakShowsAsTwoLines) {
    load_english("Completed=Done\\nin %s\r\n");
    // An escaped \n in the file becomes CR LF, and 100 hundredths give 0:00:01.
    EXPECT_EQ(module.GetLangText(LangKey::Completed, {}, std::int64_t{100}), "Done\r\nin 0:00:01");
}

TEST_F(GetLangText, ButtonsGetTheirIconsAndTooltips) {
    load_english();
    RecordingControl solve, complete, test, newer;
    module.GetLangText(LangKey::BtnSolve, {}, std::int64_t{0}, &solve);
    EXPECT_EQ(solve.text, "Solve");
    EXPECT_EQ(solve.icon, "~REDIZI.GIF");
    EXPECT_EQ(solve.tooltip, "Solve puzzle   Ctrl+Enter");
    module.GetLangText(LangKey::BtnComplete, {}, std::int64_t{0}, &complete);
    EXPECT_EQ(complete.icon, "~WIZDITTO.GIF");
    EXPECT_EQ(complete.tooltip, "Complete puzzle   Ctrl+Enter");
    // For BtnTest the argument goes at the end of the tooltip, not into the button text.
    module.GetLangText(LangKey::BtnTest, " (Ctrl+T)", std::int64_t{0}, &test);
    EXPECT_EQ(test.text, "Check...");
    EXPECT_EQ(test.tooltip, "Test puzzle (Ctrl+T)");
    module.GetLangText(LangKey::BtnNew, "F4", std::int64_t{0}, &newer);
    EXPECT_EQ(newer.text, "New...");
    // For BtnNew the argument is the shortcut inside the tooltip, which also has a second line
    // about the right mouse button.
    EXPECT_EQ(newer.tooltip, " New puzzle...   F4\r\n Right mouse button = Asymmetric puzzle");
}

TEST_F(GetLangText, ControlTextTakesTheArgumentInPlaceOrAfterABlank) {
    load_english();
    RecordingControl control;
    module.GetLangText(LangKey::ItemShowCandidate, std::string(40, 'a'), std::int64_t{0}, &control);
    // A 40-character argument is cut: only 31 characters follow "Show ".
    EXPECT_EQ(control.text, "Show " + std::string(31, 'a'));
    module.GetLangText(LangKey::PromptVersion, "10.09   ", std::int64_t{0}, &control);
    // PromptVersion has no placeholder, so the argument, with its trailing blanks dropped, follows
    // after a blank.
    EXPECT_EQ(control.text, "Version 10.09");
    module.GetLangText(LangKey::BtnOk, {}, std::int64_t{0}, &control);
    EXPECT_EQ(control.text, "Ok");
    module.GetLangText(LangKey::PromptVersion, "10.09", std::int64_t{0}, &control, nullptr, true);
    // When the last flag is true, the argument is not added to the control text.
    EXPECT_EQ(control.text, "Version");
}

TEST_F(GetLangText, TooltipControlGetsTheTextWithItsArgument) {
    load_english();
    RecordingControl control, tip;
    module.GetLangText(LangKey::ItemShowCandidate, "5", std::int64_t{0}, &control, &tip);
    // With a tooltip control given, the control keeps the raw text and the tooltip gets the
    // substituted one.
    EXPECT_EQ(control.text, "Show %s");
    EXPECT_EQ(tip.tooltip, "Show 5");
    module.GetLangText(LangKey::BtnHint, " (F2)", std::int64_t{0}, nullptr, &tip);
    EXPECT_EQ(tip.tooltip, "Hint (F2)");
    module.GetLangText(LangKey::ItemShowCandidate, "5", std::int64_t{0}, nullptr, &tip, true);
    // The last flag also keeps the argument out of the tooltip, leaving the placeholder.
    EXPECT_EQ(tip.tooltip, "Show %s");
}

}  // namespace
}  // namespace dialogs
