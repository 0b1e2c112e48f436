// The colouring-tips window as a person uses it: what it shows from the last
// answer, the singular and plural texts, the all-pairs rule, a refused entry,
// the colour chooser and OK by a double click.
#include "dialogs/colouring_tips_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>
#include <vector>

#include "dialogs/skin.h"
#include "runtime/beep.h"
#include "runtime/text_codec.h"
#include "tests/dialogs/language_test_support.h"

namespace {

using dialogs::ColouringTipsWindow;

// Colour integers keep red in the low byte. kGreen, 0x00FF00, shows as QColor(0,255,0), and kRed,
// 0x0000FF, shows as QColor(255,0,0) in the sample checks below.
constexpr std::int32_t kGreen = 0x00FF00;
constexpr std::int32_t kRed = 0x0000FF;

// The fixture connects each window to a real language module, to help links with a recording
// opener, and to a settings profile in the harness folder. It also records beeps and
// colour-chooser calls so the tests can assert on them.
class ColouringTipsWindowTest : public testing::Test {
  protected:
    ColouringTipsWindowTest() {
        language_.InitLanguages(true);
        language_.SelectLanguage(2);  // English
        // The beep listener is process-wide, so the destructor clears it. Otherwise a later beep
        // would push into the vector of a fixture that has already been destroyed.
        runtime::set_beep_listener([this](runtime::Beep kind) { beeps_.push_back(kind); });
    }
    ~ColouringTipsWindowTest() override { runtime::set_beep_listener({}); }

    // The chooser callback records the colour the window opens it with and always answers kRed. A
    // test can therefore see both what the window passed in and that the answer replaced the
    // window's colour.
    dialogs::TipsWindowServices services() {
        return {language_, help_, settings_, [this](QWidget*, std::int32_t current) {
                    picked_from_.push_back(current);
                    return std::optional<std::int32_t>(kRed);
                }};
    }

    static QString radio_text(const ColouringTipsWindow& window, int rule) {
        return window.radio(rule)->text();
    }

    // Members are built in declaration order, and each depends on an earlier one. language_ is
    // made from harness_, help_ uses language_ and harness_.offline, and settings_ lives in
    // harness_.folder. Reordering these lines would use a member before it exists.
    dialogs::testing::LanguageHarness harness_;
    dialogs::LanguageModule language_{harness_.make()};
    dialogs::testing::RecordingOpener opener_;
    dialogs::HelpLinks help_{language_, harness_.offline, opener_};
    utility::Profile settings_{harness_.folder / "ReDiZi.ini"};
    std::vector<runtime::Beep> beeps_;
    std::vector<std::int32_t> picked_from_;
    // The two boards differ in their nine symbols and in the second field, which is true only for
    // the letter board. Typed and shown text follows that board, so "5 1 " stored as digits comes
    // back as "A E " on letters_.
    dialogs::TipsBoardFacts digits_{"123456789", false, false, {}};
    dialogs::TipsBoardFacts letters_{"ABCDEFGHI", true, false, {}};
};

// settings_ is shared by every case in the loop, so a value written by one case stays for the
// next. The first case must run before anything is stored, and each later case overwrites both
// keys it needs.
TEST_F(ColouringTipsWindowTest, OpensWithTheLastAnswerAndItsTexts) {
    const struct {
        const char* name;
        const char* stored_tips;  // nullptr: never stored
        const char* stored_rule;
        bool letters;
        QString entry;
        int rule;
    } cases[] = {
        {"first time", nullptr, nullptr, false, "1", 1},
        {"digits as stored", "1 3 5 ", "3", false, "1 3 5 ", 3},
        {"letters for the digits", "5 1 ", "5", true, "A E ", 5},
        {"a rule out of range", "2 ", "9", false, "2 ", 1},
    };
    for (const auto& c : cases) {
        if (c.stored_tips != nullptr) settings_.write("Settings", "ColorTips", c.stored_tips);
        if (c.stored_rule != nullptr) settings_.write("Settings", "flTips", c.stored_rule);
        // Under "a rule out of range" the stored rule 9 is not a radio, so the window falls back
        // to rule 1.
        ColouringTipsWindow window(nullptr, services(), c.letters ? letters_ : digits_, kGreen);
        EXPECT_EQ(window.entry()->text(), c.entry) << c.name;
        EXPECT_TRUE(window.radio(c.rule)->isChecked()) << c.name;
        EXPECT_EQ(window.windowTitle(), "Mark Candidates");
        EXPECT_EQ(window.findChild<QLabel*>("?PROMPT1")->text(), "Candidates:");
        EXPECT_EQ(window.entry()->maxLength(), 19);
        EXPECT_EQ(window.sample()->palette().color(QPalette::Window), QColor(0, 255, 0));
    }
}

// Rule 2 is greyed whenever the entry holds a single symbol, and a trailing blank does not count
// as a second one. keyClicks types key by key, like a person, so the texts follow each edit rather
// than only a setText.
TEST_F(ColouringTipsWindowTest, OneCharacterMakesTheSingularTextsAndGreysTheAnyRule) {
    ColouringTipsWindow window(nullptr, services(), digits_, kGreen);
    window.entry()->setText("7");
    EXPECT_EQ(radio_text(window, 1), "the number");
    EXPECT_EQ(radio_text(window, 3), "only the number");
    EXPECT_EQ(radio_text(window, 5), "pairs (with the number)");
    EXPECT_FALSE(window.radio(2)->isEnabled());
    window.entry()->setText("7 ");
    EXPECT_FALSE(window.radio(2)->isEnabled());
    window.entry()->clear();
    QTest::keyClicks(window.entry(), "79");
    EXPECT_EQ(radio_text(window, 1), "all numbers");
    EXPECT_EQ(radio_text(window, 3), "only the numbers");
    EXPECT_EQ(radio_text(window, 5), "pairs (only with the numbers)");
    EXPECT_TRUE(window.radio(2)->isEnabled());
}

// Choosing rule 4 sets the typed text aside: the entry empties and is disabled along with its
// prompt. Rule 2 still judges by the text set aside, here two numbers. Any other rule puts "4 8 "
// back.
TEST_F(ColouringTipsWindowTest, AllPairsPutTheTextAsideUntilAnotherRule) {
    settings_.write("Settings", "ColorTips", "4 8 ");
    {
        ColouringTipsWindow window(nullptr, services(), digits_, kGreen);
        window.radio(4)->click();
        EXPECT_EQ(window.entry()->text(), "");
        EXPECT_FALSE(window.entry()->isEnabled());
        EXPECT_FALSE(window.findChild<QLabel*>("?PROMPT1")->isEnabled());
        EXPECT_TRUE(window.radio(2)->isEnabled());  // the text aside holds two numbers
        window.radio(1)->click();
        EXPECT_EQ(window.entry()->text(), "4 8 ");
        EXPECT_TRUE(window.entry()->isEnabled());
    }
    // The braces above end the first window before the stored text is emptied, so the second
    // window opens with an empty entry.
    settings_.write("Settings", "ColorTips", "");
    ColouringTipsWindow window(nullptr, services(), digits_, kGreen);
    // Under rule 4 an empty entry is not refused. OK answers all nine digits, stores the rule as
    // "4" and writes the empty text, and no beep sounds.
    window.radio(4)->click();
    window.ok_button()->click();
    ASSERT_TRUE(window.choice().has_value());
    EXPECT_EQ(window.choice()->digits, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(window.choice()->rule, 4);
    EXPECT_EQ(settings_.read_text("Settings", "flTips"), "4");
    EXPECT_EQ(settings_.read_text("Settings", "ColorTips"), "");
    EXPECT_TRUE(beeps_.empty());
}

// Typed symbols are sorted and stored with a blank after each: "5 3 1" becomes "1 3 5 ". On the
// letter board "aC3" gives 1 and 3, with lower-case a read as A. "xyz" gives nothing and is
// refused.
TEST_F(ColouringTipsWindowTest, OkStoresTheDigitsOrRefusesAndStaysOpen) {
    const struct {
        const char* typed;
        bool letters;
        std::vector<int> digits;  // empty: refused
        const char* stored;
    } cases[] = {
        {"5 3 1", false, {1, 3, 5}, "1 3 5 "},
        {"aC3", true, {1, 3}, "1 3 "},
        {"xyz", true, {}, "9 "},
    };
    for (const auto& c : cases) {
        // Each case first stores "9 ", so the refused case can show that a refusal leaves the
        // stored text untouched.
        settings_.write("Settings", "ColorTips", "9 ");
        beeps_.clear();
        ColouringTipsWindow window(nullptr, services(), c.letters ? letters_ : digits_, kGreen);
        // The window is shown and exposed so that isVisible can reveal whether OK closed it.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.entry()->clear();
        QTest::keyClicks(window.entry(), c.typed);
        window.radio(3)->click();
        window.ok_button()->click();
        EXPECT_EQ(settings_.read_text("Settings", "ColorTips"), c.stored) << c.typed;
        if (c.digits.empty()) {
            // A refusal sounds exactly one error beep, keeps the window open with no answer and
            // selects the whole typed text so the person can retype it.
            EXPECT_EQ(beeps_, std::vector{runtime::Beep::Error});
            EXPECT_TRUE(window.isVisible());
            EXPECT_FALSE(window.choice().has_value());
            EXPECT_EQ(window.entry()->selectedText(), c.typed);
            continue;
        }
        EXPECT_FALSE(window.isVisible()) << c.typed;
        ASSERT_TRUE(window.choice().has_value());
        EXPECT_EQ(window.choice()->digits, c.digits);
        EXPECT_EQ(window.choice()->rule, 3);
        EXPECT_EQ(settings_.read_text("Settings", "flTips"), "3");
    }
}

// Clicking the sample opens the chooser with the window's current colour and repaints the sample
// with the answer.
TEST_F(ColouringTipsWindowTest, TheSampleChoosesTheColourTheAnswerCarries) {
    ColouringTipsWindow window(nullptr, services(), digits_, kGreen);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.sample_region(), Qt::LeftButton);
    EXPECT_EQ(picked_from_, std::vector<std::int32_t>{kGreen});
    EXPECT_EQ(window.sample()->palette().color(QPalette::Window), QColor(255, 0, 0));
    // Ctrl+C in the entry opens the chooser rather than copying; so does Alt+C.
    window.entry()->setFocus();
    QTest::keyClick(window.entry(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(window.entry(), Qt::Key_C, Qt::AltModifier);
    // The later calls pass kRed because the first answer already replaced kGreen as the window's
    // colour.
    EXPECT_EQ(picked_from_, (std::vector<std::int32_t>{kGreen, kRed, kRed}));
    window.help_button()->click();
    ASSERT_EQ(opener_.addresses.size(), 1u);
    // The help button opens the page whose id is tipcolor through the shared help links.
    EXPECT_NE(opener_.addresses[0].find("help/?id=tipcolor"), std::string::npos);
    // A double click on a radio chooses it and acts as OK.
    QTest::mouseDClick(window.radio(5), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(window.choice().has_value());
    EXPECT_EQ(window.choice()->rule, 5);
    EXPECT_EQ(window.choice()->colour, kRed);
}

// Cancel gives no answer. The settings key is never written, not even with the "2" typed before
// cancelling.
TEST_F(ColouringTipsWindowTest, CancelAnswersNothingAndKeepsTheSettings) {
    ColouringTipsWindow window(nullptr, services(), digits_, kGreen);
    window.entry()->setText("2");
    window.findChild<QPushButton*>("?CANCELBUTTON")->click();
    EXPECT_FALSE(window.choice().has_value());
    EXPECT_EQ(settings_.find("Settings", "ColorTips"), std::nullopt);
}

// A new keyboard layout gives the board new symbols: the typed letters keep
// their digits and are written with the new symbols; digits stay as typed.
TEST_F(ColouringTipsWindowTest, ANewKeyboardLayoutRewritesTheLettersWithTheNewSymbols) {
    const dialogs::TipsBoardFacts greek{"\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9", true, false, {}};
    int refreshed = 0;
    // The counter shows that one layout change asks the window for fresh board facts exactly once.
    const auto refresh = [&] {
        ++refreshed;
        return greek;
    };
    ColouringTipsWindow window(nullptr, services(), letters_, kGreen, refresh);
    window.entry()->setText("c a 3");
    // The layout-change event is sent straight to the window, so no real keyboard switch is
    // needed.
    QEvent change(QEvent::KeyboardLayoutChange);
    QApplication::sendEvent(&window, &change);
    EXPECT_EQ(refreshed, 1);
    // c and a keep their digits 3 and 1 and come back written in digit order with the refreshed
    // board's symbols.
    EXPECT_EQ(runtime::to_1252(window.entry()->text()), "\xC1 \xC3 ");
    window.entry()->setText("\u00E2");  // â, the new lower case of 2
    window.ok_button()->click();
    ASSERT_TRUE(window.choice().has_value());
    EXPECT_EQ(window.choice()->digits, std::vector<int>{2});

    // Put aside under all pairs, the text is rewritten too.
    ColouringTipsWindow aside(nullptr, services(), letters_, kGreen, refresh);
    aside.entry()->setText("B");
    aside.radio(4)->click();
    QApplication::sendEvent(&aside, &change);
    EXPECT_EQ(aside.entry()->text(), "");
    aside.radio(1)->click();
    EXPECT_EQ(runtime::to_1252(aside.entry()->text()), "\xC2 ");

    // On the digit board the refresh returns the same facts, and "3 1" is left exactly as typed,
    // not even sorted or respaced.
    ColouringTipsWindow digits(nullptr, services(), digits_, kGreen, [this] { return digits_; });
    digits.entry()->setText("3 1");
    QApplication::sendEvent(&digits, &change);
    EXPECT_EQ(digits.entry()->text(), "3 1");
}

// Pictures in the Blue and Brown skins, saved in the build folder for a
// person to look at.
TEST_F(ColouringTipsWindowTest, ScreenshotsInTheBlueAndBrownSkins) {
    // The current skin is global, so it is saved here and restored at the end for later tests.
    const dialogs::CurrentSkin saved = dialogs::current_skin();
    QDir().mkpath(QStringLiteral(REDIZI_SCREENSHOT_DIR));
    // Two stored numbers make the pictures show a filled entry, the plural texts and an enabled
    // rule 2.
    settings_.write("Settings", "ColorTips", "1 2 ");
    // Images 0 and 2 of kSkinImages are the ones this test names blue and brown.
    for (const auto& [image, name] : {std::pair{dialogs::kSkinImages[0], "blue"},
                                      std::pair{dialogs::kSkinImages[2], "brown"}}) {
        dialogs::set_current_skin(image);
        ColouringTipsWindow window(nullptr, services(), digits_, kGreen);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(
            window.grab().save(QStringLiteral(REDIZI_SCREENSHOT_DIR "/colouring_tips_%1.png")
                                   .arg(QLatin1String(name))));
    }
    dialogs::current_skin() = saved;
}

}  // namespace
