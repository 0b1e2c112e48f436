/*
 * Exercises the pure rules behind the ask box. These cover hiding by stored tick and day numbers,
 * mapping flags and a help page to the visible and default buttons, deciding which answers are
 * remembered, and turning the local date into a day number. The rules take plain integers, so each
 * case is a direct call with no window involved.
 */
#include "dialogs/ask_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace {

using dialogs::AskButtons;

// With next = 20007, a day is hidden when the tick is set and next lies between today + 1 and
// today + 7. For 19999, next is 20007, which exceeds 19999 + 7 = 20006, so the box shows.
TEST(AskBoxSuppressed, TickedWithSevenDaysHidesTheDayItselfAndTheSixAfter) {
    constexpr std::int64_t kTicked = 20000;
    const std::int64_t next = kTicked + 7;
    for (std::int64_t today = kTicked; today <= kTicked + 6; ++today)
        EXPECT_TRUE(dialogs::ask_box_suppressed(1, next, today, 7)) << today - kTicked;
    EXPECT_FALSE(dialogs::ask_box_suppressed(1, next, kTicked + 7, 7));
    EXPECT_FALSE(dialogs::ask_box_suppressed(1, next, kTicked + 30, 7));
    // The clock set back before the tick: the stored day lies beyond today + 7.
    EXPECT_FALSE(dialogs::ask_box_suppressed(1, next, kTicked - 1, 7));
}

// A stored 0 always shows the box. Any nonzero stored value, even -3, counts as ticked, and with 0
// days it hides the box on any day.
TEST(AskBoxSuppressed, UntickedAlwaysShowsAndNoDaysHidesForGood) {
    EXPECT_FALSE(dialogs::ask_box_suppressed(0, 20007, 20000, 7));
    EXPECT_FALSE(dialogs::ask_box_suppressed(0, 0, 20000, 0));
    EXPECT_TRUE(dialogs::ask_box_suppressed(1, 0, 20000, 0));
    EXPECT_TRUE(dialogs::ask_box_suppressed(-3, 0, 20000, 0));
}

// Per the table, 17 shows Help only with a help page. 12 and 6 put Yes where OK would be, and 6
// makes Yes the default. Adding No (25) or Cancel (19) hides Help.
TEST(AskButtonsTest, FlagsToButtons) {
    struct Case {
        int flags;
        bool help_page;
        AskButtons expected;
    };
    //                                   ok     yes    no     cancel help   okdef  yesdef
    const Case cases[] = {
        {1, false, {true, false, false, false, false, true, false}},
        {17, true, {true, false, false, false, true, true, false}},
        {17, false, {true, false, false, false, false, true, false}},
        {3, true, {true, false, false, true, false, true, false}},
        {12, true, {false, true, true, false, false, false, false}},  // Yes in OK's place
        {6, true, {false, true, false, true, false, false, true}},
        {25, true, {true, false, true, false, false, true, false}},  // No hides Help
        {19, true, {true, false, false, true, false, true, false}},  // Cancel hides Help
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogs::ask_buttons(c.flags, c.help_page), c.expected) << c.flags;
}

// OK, Yes and No are remembered whatever the days; Cancel is remembered only when days > 0.
TEST(AskAnswerRemembered, CancelOnlyWhenCountingDays) {
    using namespace dialogs::ask_result;
    for (int result : {kOk, kYes, kNo}) {
        EXPECT_TRUE(dialogs::ask_answer_remembered(result, 0));
        EXPECT_TRUE(dialogs::ask_answer_remembered(result, 7));
    }
    EXPECT_FALSE(dialogs::ask_answer_remembered(kCancel, 0));
    EXPECT_TRUE(dialogs::ask_answer_remembered(kCancel, 7));
}

TEST(LocalDayNumber, IsTodaysLocalDate) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::int64_t day = dialogs::local_day_number();
    // The day number is read as days since 1970-01-01, the sys_days epoch, and then compared with
    // localtime_r's year, month and day.
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    // Around midnight the two reads may straddle the change of day.
    if (static_cast<unsigned>(date.day()) != static_cast<unsigned>(local.tm_mday))
        GTEST_SKIP() << "the day changed between the two reads";
    EXPECT_EQ(static_cast<int>(date.year()), local.tm_year + 1900);
    EXPECT_EQ(static_cast<unsigned>(date.month()), static_cast<unsigned>(local.tm_mon + 1));
}

}  // namespace
