/*
 * Keeps the time of the last step; only step adds time, and each sum is clamped to 0 through
 * INT32_MAX, so a backward reading never subtracts and a long session never wraps the total.
 */
#include "board/board_clock.h"

#include <algorithm>
#include <limits>

namespace board {

void BoardClock::reset(LeLong& total) {
    total = 0;
    last_.reset();
}

void BoardClock::start(std::int64_t now) {
    if (!last_) last_ = now;
}

void BoardClock::step(std::int64_t now, bool counting, LeLong& total) {
    if (!last_) return;
    if (counting) {
        constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
        const std::int64_t elapsed = std::max<std::int64_t>(now - *last_, 0);
        const std::int64_t sum = std::clamp<std::int64_t>(std::int64_t{total} + elapsed, 0, kMax);
        total = static_cast<std::int32_t>(sum);
    }
    // The last step moves even when not counting, so uncounted time is never added later.
    last_ = now;
}

}  // namespace board
