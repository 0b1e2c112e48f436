/*
 * Drives AskBox through a watcher hook that receives every box actually shown and answers it with
 * clicks or keys. Each test then checks the returned result, the values kept in the profile's
 * "AskAgain" section, and how many boxes appeared. The fixture wires one language module, help
 * links that record opened addresses, a profile file in the harness folder, and a clock that
 * returns today_. Tests move through days by assigning today_ between calls to ask.
 */
#include "dialogs/ask_box.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "runtime/text_codec.h"
#include "tests/dialogs/language_test_support.h"

namespace {

using dialogs::AskBoxWindow;
namespace result = dialogs::ask_result;

constexpr std::int64_t kTicked = 20'000;  // the day the user ticks the box
// With a help page given, flags 17 yield OK plus Help, as the flags table in ask_rules_test also
// expects.
constexpr int kOkAndHelp = 17;

class AskBoxTest : public testing::Test {
  protected:
    void SetUp() override {
        // The expected texts are English, such as "Ok", "Don't show this message again" and the
        // "l=en" help address, and language 2 is the one that gives them.
        language_.InitLanguages(true);
        language_.SelectLanguage(2);
    }
    // Clears the watcher so the next test starts with none; with no watcher AskBox returns
    // kNotShown, as the last test relies on.
    void TearDown() override { dialogs::watch_ask_boxes({}); }

    // Asks with a watcher that answers; returns the result and counts the boxes shown.
    int ask(std::string_view key, int days, int flags,
            const std::function<void(AskBoxWindow&)>& answer, std::string_view text = "Hint",
            std::string_view help_page = "help/?id=new_empty") {
        // shown_ goes up only when a box really appears, so a call answered from the stored
        // setting leaves it unchanged.
        dialogs::watch_ask_boxes([&](AskBoxWindow& box) {
            ++shown_;
            answer(box);
        });
        return dialogs::AskBox(nullptr, services_, text, key, help_page, days, flags);
    }

    // "<missing>" as the default lets a test tell a key that was never written from one stored as
    // "0".
    std::string stored(const std::string& key) const {
        return settings_.read_text("AskAgain", key, "<missing>");
    }

    // Ticking before OK is the answer that makes AskBox store "1" and, when days > 0, a
    // "<key>_next" day.
    static void tick_and_ok(AskBoxWindow& box) {
        box.check_box()->setChecked(true);
        box.ok()->click();
    }

    dialogs::testing::LanguageHarness harness_;
    dialogs::LanguageModule language_{harness_.make()};
    dialogs::testing::RecordingOpener opener_;
    dialogs::HelpLinks help_{language_, harness_.offline, opener_};
    utility::Profile settings_{harness_.folder / "ReDiZi.ini"};
    std::int64_t today_ = kTicked;
    // AskBox reads the day through this lambda, so a test can change today_ without touching the
    // real clock.
    dialogs::AskBoxServices services_{settings_, language_, help_, nullptr,
                                      [this] { return today_; }};
    int shown_ = 0;
};

// Ticking on day 20000 with 7 days stores Week_next = 20007. Days 20000 to 20006 return kNotShown
// without a box, so shown_ stays at 1. On 20007 the box shows again, and an unticked OK stores
// "0".
TEST_F(AskBoxTest, TickedForSevenDaysIsHiddenUntilTheEighthDay) {
    EXPECT_EQ(ask("Week", 7, 1, tick_and_ok), result::kOk);
    EXPECT_EQ(stored("Week"), "1");
    EXPECT_EQ(stored("Week_next"), std::to_string(kTicked + 7));
    for (today_ = kTicked; today_ <= kTicked + 6; ++today_)
        EXPECT_EQ(ask("Week", 7, 1, tick_and_ok), result::kNotShown) << today_ - kTicked;
    EXPECT_EQ(shown_, 1);
    today_ = kTicked + 7;
    EXPECT_EQ(ask("Week", 7, 1, [](AskBoxWindow& box) { box.ok()->click(); }), result::kOk);
    EXPECT_EQ(shown_, 2);
    EXPECT_EQ(stored("Week"), "0");
}

// An unticked OK stores "0" and the box keeps showing. A tick with 0 days hides the box even
// 10,000 days later.
TEST_F(AskBoxTest, UntickedOkShowsAgainAndTickedWithoutDaysNever) {
    const auto ok = [](AskBoxWindow& box) { box.ok()->click(); };
    EXPECT_EQ(ask("PressComplete", 0, 1, ok), result::kOk);
    EXPECT_EQ(stored("PressComplete"), "0");
    EXPECT_EQ(ask("PressComplete", 0, 1, tick_and_ok), result::kOk);
    today_ += 10'000;
    EXPECT_EQ(ask("PressComplete", 0, 1, ok), result::kNotShown);
    EXPECT_EQ(shown_, 2);
}

TEST_F(AskBoxTest, OkAndHelpWhereF1OpensTheHelpPageAndTheBoxStays) {
    std::vector<bool> visible;
    bool still_open = false;
    const int answer = ask(
        "PressComplete", 0, kOkAndHelp,
        [&](AskBoxWindow& box) {
            // Checks visibility in the order ok, yes, no, cancel and help, which is the order of
            // the expected vector below.
            for (QPushButton* button : {box.ok(), box.yes(), box.no(), box.cancel(), box.help()})
                visible.push_back(button->isVisible());
            EXPECT_EQ(box.ok()->text(), QStringLiteral("Ok"));
            EXPECT_TRUE(box.ok()->isDefault());
            EXPECT_EQ(box.help()->text(),
                      runtime::from_1252(language_.GetLangText(dialogs::LangKey::BtnHelp)));
            EXPECT_EQ(box.check_box()->text(), QStringLiteral("Don't show this message again"));
            EXPECT_EQ(box.windowTitle(), QStringLiteral("ReDiZi"));
            // Both F1 and the Help click open an address, which gives two recorded addresses, and
            // the box stays visible afterwards.
            QTest::keyClick(&box, Qt::Key_F1);
            box.help()->click();
            still_open = box.isVisible();
            box.ok()->click();
        },
        language_.GetLangText(dialogs::LangKey::InfoComplete));
    EXPECT_EQ(answer, result::kOk);
    EXPECT_EQ(visible, (std::vector<bool>{true, false, false, false, true}));
    EXPECT_TRUE(still_open);
    ASSERT_EQ(opener_.addresses.size(), 2u);
    // The help page gets "&l=en" for the selected language appended to it.
    EXPECT_NE(opener_.addresses[0].find("/help/?id=new_empty&l=en"), std::string::npos);
}

// Under flags 3 the OK and Cancel buttons read Yes and No. A ticked Cancel is remembered here only
// because days is 3.
TEST_F(AskBoxTest, CountingDaysOkAndCancelReadYesAndNoAndCancelIsRemembered) {
    const int answer = ask("Days", 3, 3, [](AskBoxWindow& box) {
        EXPECT_EQ(box.ok()->text(), QStringLiteral("Yes"));
        EXPECT_EQ(box.cancel()->text(), QStringLiteral("No"));
        EXPECT_TRUE(box.cancel()->isVisible());
        EXPECT_FALSE(box.help()->isVisible());
        box.check_box()->setChecked(true);
        box.cancel()->click();
    });
    EXPECT_EQ(answer, result::kCancel);
    EXPECT_EQ(stored("Days"), "1");
    EXPECT_EQ(stored("Days_next"), std::to_string(kTicked + 3));
}

// With 0 days, neither Cancel nor closing the window writes anything, so the key stays missing.
TEST_F(AskBoxTest, CancelWithoutDaysAndClosingAreNotRemembered) {
    EXPECT_EQ(ask("Plain", 0, 3, [](AskBoxWindow& box) { box.cancel()->click(); }),
              result::kCancel);
    EXPECT_EQ(ask("Plain", 0, 3, [](AskBoxWindow& box) { box.close(); }), result::kCancel);
    EXPECT_EQ(stored("Plain"), "<missing>");
}

// Under flags 12, Yes and No take the places of OK and Cancel, with Yes on the left and not the
// default button. An unticked No stores "0".
TEST_F(AskBoxTest, YesAndNoInOkAndCancelPlaces) {
    const int answer = ask("YesNo", 0, 12, [](AskBoxWindow& box) {
        EXPECT_TRUE(box.yes()->isVisible());
        EXPECT_TRUE(box.no()->isVisible());
        EXPECT_FALSE(box.ok()->isVisible());
        EXPECT_FALSE(box.yes()->isDefault());
        EXPECT_LT(box.yes()->x(), box.no()->x());
        box.no()->click();
    });
    EXPECT_EQ(answer, result::kNo);
    EXPECT_EQ(stored("YesNo"), "0");
}

// An empty key hides the check box and gives the text more height. Without a key nothing is
// stored, not even "_next".
TEST_F(AskBoxTest, WithoutKeyNoCheckBoxMoreTextRoomAndNothingStored) {
    int with_key_height = 0;
    ask("Keyed", 0, 1, [&](AskBoxWindow& box) {
        with_key_height = box.text()->minimumHeight();
        box.ok()->click();
    });
    // 600 'w' followed by three blanks: the blanks are trimmed and the shown text is cut to 511
    // characters.
    const std::string long_text = std::string(600, 'w') + "   ";
    const int answer = ask(
        "", 0, 1,
        [&](AskBoxWindow& box) {
            EXPECT_FALSE(box.check_box()->isVisible());
            EXPECT_GT(box.text()->minimumHeight(), with_key_height);
            EXPECT_EQ(box.text()->text(), QString(511, 'w'));
            box.ok()->click();
        },
        long_text);
    EXPECT_EQ(answer, result::kOk);
    EXPECT_EQ(stored("_next"), "<missing>");
}

// Each CR LF becomes LF, the inner double blank stays, the trailing blanks go, and the leading
// line break is kept.
TEST_F(AskBoxTest, TextIsTrimmedAndItsLineBreaksKept) {
    ask(
        "Text", 0, 1,
        [](AskBoxWindow& box) {
            EXPECT_EQ(box.text()->text(), QStringLiteral("\nPress  Complete.\nNow"));
            box.ok()->click();
        },
        "\r\nPress  Complete.\r\nNow   ");
}

// With no watcher set, nothing is shown and nothing is stored.
TEST_F(AskBoxTest, NobodySeesTheScreenAndNoWatcherShowsNothing) {
    EXPECT_EQ(dialogs::AskBox(nullptr, services_, "Hint", "K", "", 0, 1), result::kNotShown);
    EXPECT_EQ(stored("K"), "<missing>");
}

}  // namespace
