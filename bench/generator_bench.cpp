// Generation times per level and per given count, symmetric and not: median,
// 95th percentile and puzzles per second over fixed seeds, one core.
//   redizi_bench_generator [PUZZLES_PER_CASE [SECONDS_CAP]]
// A puzzle not made within the cap (few givens can search for hours) is
// cancelled and counted at the cap.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/generator.h"

namespace {

struct Timing {
    double milliseconds;
    bool made;
};

Timing time_one(int level, bool symmetric, std::uint32_t seed, int cap_seconds) {
    std::atomic<bool> cancel = false;
    engine::JobContext job;
    job.cancel = &cancel;
    engine::RandomSource random(seed);
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!done.wait_for(lock, std::chrono::seconds(cap_seconds), [&] { return finished; }))
            cancel = true;
    });
    const auto start = std::chrono::steady_clock::now();
    const auto result = engine::run_generation_job(level, symmetric, job, random);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    done.notify_one();
    watchdog.join();
    return {elapsed.count(), result.success};
}

}  // namespace

int main(int argc, char** argv) {
    const int per_case = argc > 1 ? std::atoi(argv[1]) : 20;
    const int cap = argc > 2 ? std::atoi(argv[2]) : 10;
#if defined(__clang__)
    std::printf("compiler: clang %s\n", __clang_version__);
#else
    std::printf("compiler: g++ %s\n", __VERSION__);
#endif
    std::printf("%d puzzles per case, seeds 1..%d, cap %d s\n\n", per_case, per_case, cap);
    std::printf("%-10s %-9s %10s %10s %10s %6s\n", "level", "symmetric", "median ms", "p95 ms",
                "puzzles/s", "made");
    const int levels[] = {1, 2, 3, 4, 5, 6, 7, 8, 17, 25, 30};
    long checksum = 0;
    for (const int level : levels)
        for (const bool symmetric : {true, false}) {
            std::vector<double> times;
            int made = 0;
            for (int i = 1; i <= per_case; ++i) {
                const Timing t = time_one(level, symmetric, static_cast<std::uint32_t>(i), cap);
                times.push_back(t.milliseconds);
                made += t.made;
            }
            std::sort(times.begin(), times.end());
            double total = 0;
            for (const double t : times) total += t;
            const double median = times[times.size() / 2];
            const double p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
            std::printf("%-10d %-9s %10.1f %10.1f %10.1f %3d/%d\n", level, symmetric ? "yes" : "no",
                        median, p95, 1000.0 * per_case / total, made, per_case);
            std::fflush(stdout);
            checksum += made;
        }
    return checksum > 0 ? 0 : 1;  // something was made: the work was done
}
