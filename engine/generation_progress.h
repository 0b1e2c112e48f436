// The generator's progress bar: the removal search cannot know how far it is,
// so failed searches are counted and the bar cycles through the upper half.
#pragma once

namespace engine {

inline constexpr int kGenerationProgressStart = 10000;

// Counts one failed search. Every 5500th count gives counter / 1000 to post
// (11, 16, ... 93), and at 99000 the counter falls back to 55000, so the
// values go on 55, 60, ... 93, 55 for as long as the search runs. 0 otherwise.
constexpr int next_generation_progress(int& counter) {
    constexpr int kStep = 5500, kWrap = 99000, kRestart = 55000;
    if (++counter % kStep != 0) return 0;
    if (counter >= kWrap) counter = kRestart;
    return counter / 1000;
}

}  // namespace engine
