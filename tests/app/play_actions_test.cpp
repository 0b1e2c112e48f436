/*
 * Exercises PlayActions, the list that decides when timer and cell actions fire during play.
 * assign loads actions and rebases them on a PuzzleProgress; judging from the traces, its values
 * are the count cells are measured from, the cells filled, and the elapsed time in centiseconds.
 * take_due_timer and take_due_cell each return at most one due action per call, then move its
 * trigger on, count down its repeats or remove it. Firing also removes the actions it links to.
 * The helpers step time by the window's 0.5-second tick and fill cells one at a time, recording
 * what fired.
 */
#include "app/play_actions.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using app::PlayAction;
using app::PlayActionKey;
using app::PlayActionKind;
using app::PlayActions;
using app::PuzzleProgress;

// 6000 centiseconds per minute, the same scale the reader's Timer steps use.
constexpr std::int64_t kMinute = app::kCentisecondsPerMinute;
constexpr std::int64_t kTick = 50;  // the window's 0.5-second timer

// The first trigger is one centisecond past the step, so at exactly 2 minutes (12000) the timer is
// not yet due, while the tick at 12050 fires it.
PlayAction timer(int number, std::int64_t minutes, std::int32_t repeats,
                 std::vector<PlayActionKey> links = {}) {
    return {PlayActionKind::Timer,
            number,
            minutes * kMinute,
            repeats,
            minutes * kMinute + 1,
            std::move(links),
            "timer" + std::to_string(number),
            {},
            0};
}

// A cell action's trigger equals its count, measured from the count passed to assign or rebase.
PlayAction cell(int number, int count, std::int32_t repeats,
                std::vector<PlayActionKey> links = {}) {
    return {PlayActionKind::Cell,
            number,
            count,
            repeats,
            count,
            std::move(links),
            "cell" + std::to_string(number),
            {},
            0};
}

// Ticks the elapsed time from `from` to `to`; the times at which a timer
// action fired, each with its number.
std::vector<std::pair<std::int64_t, int>> tick(PlayActions& list, std::int64_t from,
                                               std::int64_t to) {
    std::vector<std::pair<std::int64_t, int>> fired;
    // One call per tick, so at most one timer fires per tick.
    for (std::int64_t elapsed = from; elapsed <= to; elapsed += kTick)
        if (auto action = list.take_due_timer(elapsed)) fired.emplace_back(elapsed, action->number);
    return fired;
}

// Fills one cell after another; the counts at which a cell action fired.
std::vector<std::pair<int, int>> fill(PlayActions& list, int from, int to) {
    std::vector<std::pair<int, int>> fired;
    for (int filled = from; filled <= to; ++filled)
        while (auto action = list.take_due_cell(filled)) fired.emplace_back(filled, action->number);
    return fired;
}

bool holds(const PlayActions& list, PlayActionKind kind, int number) {
    // Scans the actions still held; fired-out and cancelled ones are gone from actions().
    for (const PlayAction& action : list.actions())
        if (action.kind == kind && action.number == number) return true;
    return false;
}

using Fired = std::vector<std::pair<std::int64_t, int>>;

TEST(PlayActions, ATimerFiresAtEachIntervalAsOftenAsItContinues) {
    PlayActions list;
    // Counting starts at 30 filled, and the cell action would fire at 40, but the timer cancels it
    // first by its link.
    list.assign({timer(1, 2, 3, {{PlayActionKind::Cell, 1}}), cell(1, 10, 1)}, {30, 30, 0});
    // The first tick after 2 minutes fires it, and cancels the cell action.
    EXPECT_EQ(tick(list, 0, 2 * kMinute + kTick), (Fired{{2 * kMinute + kTick, 1}}));
    EXPECT_FALSE(holds(list, PlayActionKind::Cell, 1));
    // Three repeats fire at 2, 4 and 6 minutes plus a tick; after the third firing the timer is
    // removed and nothing is left.
    EXPECT_EQ(tick(list, 2 * kMinute + 2 * kTick, 20 * kMinute),
              (Fired{{4 * kMinute + kTick, 1}, {6 * kMinute + kTick, 1}}));
    EXPECT_TRUE(list.empty());
}

TEST(PlayActions, ContinueOfZeroOrLessFiresWithoutLimit) {
    // Both zero and a negative value mean no limit, and the stored value is left as it was.
    for (const std::int32_t repeats : {0, -4}) {
        PlayActions list;
        list.assign({timer(1, 1, repeats)}, {});
        Fired expected;
        for (std::int64_t minute = 1; minute <= 30; ++minute)
            expected.emplace_back(minute * kMinute + kTick, 1);
        EXPECT_EQ(tick(list, 0, 30 * kMinute + kTick), expected) << repeats;
        ASSERT_EQ(list.actions().size(), 1u);
        EXPECT_EQ(list.actions().front().repeats, repeats);  // never counts down
    }
}

TEST(PlayActions, CellActionsCountBeyondTheGivens) {
    PlayActions list;
    list.assign({cell(1, 10, 1), cell(2, 20, 0), cell(3, 5, 2)}, {30, 30, 0});
    // Counting from 30: cell 3 (every 5, twice) fires at 35 and 40; cell 1 once at 40; cell 2
    // every 20 without limit fires at 50 and 70 and waits for 90.
    EXPECT_EQ(fill(list, 30, 81),
              (std::vector<std::pair<int, int>>{{35, 3}, {40, 3}, {40, 1}, {50, 2}, {70, 2}}));
    ASSERT_EQ(list.actions().size(), 1u);  // the one without limit
    EXPECT_EQ(list.actions().front().next_trigger, 90);
}

TEST(PlayActions, OneTimerActionPerCall) {
    PlayActions list;
    list.assign({timer(1, 1, 1), timer(2, 1, 1)}, {});
    // Both timers are due at 2 minutes, yet each call returns only one, in list order.
    EXPECT_EQ(list.take_due_timer(2 * kMinute)->number, 1);
    EXPECT_EQ(list.take_due_timer(2 * kMinute)->number, 2);
    EXPECT_FALSE(list.take_due_timer(2 * kMinute));
}

TEST(PlayActions, FiringLateMovesTheTriggerBeyondTheTime) {
    PlayActions list;
    list.assign({timer(1, 2, 5)}, {});
    // At 7 minutes the trigger 12001 is long past; it fires once and moves in 2-minute steps to
    // the first trigger beyond 7 minutes, 48001, using one repeat.
    ASSERT_TRUE(list.take_due_timer(7 * kMinute));  // fires once, not three times
    EXPECT_EQ(list.actions().front().next_trigger, 8 * kMinute + 1);
    EXPECT_EQ(list.actions().front().repeats, 4);
}

TEST(PlayActions, LinksAreCancelledOnceAndOnlyTheirOwnKind) {
    PlayActions list;
    // Timer 1 links timer 2 and cell 2; timer 3 also links cell 2 but is never fired here.
    list.assign({timer(1, 1, 0, {{PlayActionKind::Timer, 2}, {PlayActionKind::Cell, 2}}),
                 timer(2, 5, 1), cell(2, 50, 1), timer(3, 9, 1, {{PlayActionKind::Cell, 2}})},
                {});
    ASSERT_TRUE(list.take_due_timer(kMinute + 1));
    EXPECT_FALSE(holds(list, PlayActionKind::Timer, 2));
    EXPECT_FALSE(holds(list, PlayActionKind::Cell, 2));
    EXPECT_TRUE(holds(list, PlayActionKind::Timer, 3));
    // The fired timer's link list is emptied, so its links are cancelled only once even though it
    // keeps firing without limit.
    EXPECT_TRUE(list.actions().front().links.empty());
}

TEST(PlayActions, RebaseUsesUpWhatThePuzzleHasPassed) {
    PlayActions list;
    list.assign({timer(1, 2, 3), timer(2, 2, 2), cell(1, 10, 3), cell(2, 10, 2), cell(3, 1, 0)},
                {30, 55, 5 * kMinute});
    // Timer 1 is left its last firing at 6 minutes, timer 2 is used up; cell
    // 1 fires next at 60, cell 2 is used up, cell 3 waits for the next cell.
    ASSERT_EQ(list.actions().size(), 3u);
    EXPECT_TRUE(holds(list, PlayActionKind::Timer, 1));
    EXPECT_EQ(tick(list, 5 * kMinute, 10 * kMinute), (Fired{{6 * kMinute + kTick, 1}}));
    EXPECT_EQ(fill(list, 55, 60), (std::vector<std::pair<int, int>>{
                                      {56, 3}, {57, 3}, {58, 3}, {59, 3}, {60, 3}, {60, 1}}));
}

TEST(PlayActions, RebaseOfAnEndlessActionAtAHugeTimeIsQuick) {
    PlayActions list;
    // About 2^31 centiseconds, far past many steps of the endless actions; rebasing must land
    // beyond this time without firing each missed step, which the test checks only by the result.
    const std::int64_t elapsed = std::numeric_limits<std::int32_t>::max();
    list.assign({timer(1, 1, 0), cell(1, 1, 0)}, {0, 81, elapsed});
    ASSERT_EQ(list.actions().size(), 2u);
    // With counting from 0 and 81 filled, the endless cell action was moved past 81 and is not
    // due.
    EXPECT_EQ(list.take_due_cell(81), std::nullopt);
    EXPECT_GT(list.actions().back().next_trigger, elapsed);
}

// A generation loads the actions before the puzzle exists: based on an empty
// board, then again on the generated puzzle.
TEST(PlayActions, RebasedAgainOnTheArrivingPuzzle) {
    PlayActions list;
    // An empty progress counts from 0; the rebase to 24 moves the trigger to 34.
    list.assign({cell(1, 10, 1)}, {});
    list.rebase({24, 24, 0});
    EXPECT_EQ(fill(list, 24, 81), (std::vector<std::pair<int, int>>{{34, 1}}));
}

TEST(PlayActions, TheCompletionActionFiresOnlyOnRequest) {
    PlayActions list;
    // A default action with only a file set becomes the completion action, which neither take
    // method ever returns.
    PlayAction completed;
    completed.file = "done";
    list.assign({completed, timer(1, 1, 1)}, {});
    EXPECT_EQ(list.take_due_timer(kMinute + 1)->number, 1);
    EXPECT_FALSE(list.take_due_cell(81));
    ASSERT_TRUE(list.completion());
    EXPECT_EQ(list.completion()->file, "done");
    list.clear();
    EXPECT_FALSE(list.completion());
}

}  // namespace
