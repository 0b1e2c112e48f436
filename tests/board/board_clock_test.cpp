#include "board/board_clock.h"

#include <gtest/gtest.h>

namespace {

using board::BoardClock;
using board::LeLong;

constexpr std::int64_t kDay = 8'640'000;

TEST(BoardClock, StepsAddTheMonotonicDifference) {
    BoardClock clock;
    LeLong total = 500;
    clock.start(1000);
    clock.step(1250, true, total);
    clock.step(1300, true, total);
    EXPECT_EQ(total, 800);
}

// A reading taken just after midnight adds the real difference: the
// monotonic clock does not wrap, and a wall clock stepping back adds nothing.
TEST(BoardClock, MidnightAddsTheRealDifference) {
    BoardClock clock;
    LeLong total = 0;
    clock.start(kDay - 50);
    clock.step(kDay + 20, true, total);
    EXPECT_EQ(total, 70);
    clock.step(kDay + 10, true, total);  // a clock that went back adds nothing
    EXPECT_EQ(total, 70);
}

TEST(BoardClock, NotCountingMovesTheLastStepWithoutAdding) {
    BoardClock clock;
    LeLong total = 0;
    clock.start(0);
    clock.step(100, false, total);
    clock.step(130, true, total);
    EXPECT_EQ(total, 30);
}

TEST(BoardClock, AStoppedClockStaysStoppedOnSteps) {
    BoardClock clock;
    LeLong total = 40;
    clock.step(100, true, total);
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(total, 40);
    clock.start(100);
    clock.start(500);  // already running: keeps its last step
    clock.step(600, true, total);
    EXPECT_EQ(total, 540);
    clock.stop();
    clock.step(900, true, total);
    EXPECT_EQ(total, 540);
    clock.reset(total);
    EXPECT_EQ(total, 0);
}

TEST(BoardClock, TotalSaturatesInsteadOfWrapping) {
    BoardClock clock;
    LeLong total = INT32_MAX - 5;
    clock.start(0);
    clock.step(100, true, total);
    EXPECT_EQ(total, INT32_MAX);
}

}  // namespace
