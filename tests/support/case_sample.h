// The share of its cases a long property test runs. The sanitizer build runs
// the engine several times slower and looks for faults of memory and
// arithmetic, which a quarter of the cases meets as well; the release build
// keeps every case as its oracle.
#pragma once

#include <algorithm>
#include <cstddef>

namespace test_support {

#ifdef REDIZI_SANITIZED_BUILD
inline constexpr std::size_t kCaseShare = 4;
#else
inline constexpr std::size_t kCaseShare = 1;
#endif

// How many of `count` cases run: at least one.
constexpr std::size_t cases_run(std::size_t count) {
    return std::max<std::size_t>(1, count / kCaseShare);
}

}  // namespace test_support
