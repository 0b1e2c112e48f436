// Playing time. Time is measured on a monotonic clock, so a wall clock that
// steps back (daylight saving, time sync) or passes midnight neither adds
// nor loses time; the stored total keeps its unit, hundredths of a second.
#pragma once

#include <cstdint>
#include <optional>

#include "board/puzzle_blocks.h"

namespace board {

class BoardClock {
  public:
    bool running() const { return last_.has_value(); }

    // Command 0: total to zero and stopped.
    void reset(LeLong& total);
    // Command 3: stopped without adding the time since the last step.
    void stop() { last_.reset(); }
    // Command 1: starts a stopped clock; a running one keeps its last step.
    void start(std::int64_t now);
    // Any other command: adds the time since the last step when counting
    // (play mode and at most 80 filled cells) and moves the last step to now.
    // A stopped clock stays stopped.
    void step(std::int64_t now, bool counting, LeLong& total);

  private:
    std::optional<std::int64_t> last_;
};

}  // namespace board
