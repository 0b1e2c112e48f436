// Generation times per level and per given count, symmetric and not: median,
// 95th and 99th percentile and puzzles per second over fixed seeds, one core;
// and the spread of difficulty the puzzles show when rated. Times are the
// thread's processor time, so that other work on a shared machine counts
// less.
//   redizi_bench_generator [PUZZLES_PER_CASE [SECONDS_CAP [LEVEL ...]]]
// A puzzle not made within the cap of processor time (few givens can search
// for hours) is cancelled and counted at the cap.
#include <pthread.h>
#include <time.h>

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
#include "engine/rating.h"

namespace {

struct Timing {
    double milliseconds;
    engine::GenerationResult result;
};

double milliseconds_of(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

// Generates on the calling thread; a watchdog cancels the job once it has
// used `cap_seconds` of processor time.
Timing time_one(int level, bool symmetric, std::uint32_t seed, int cap_seconds) {
    std::atomic<bool> cancel = false;
    engine::JobContext job;
    job.cancel = &cancel;
    engine::RandomSource random(seed);
    clockid_t clock{};
    pthread_getcpuclockid(pthread_self(), &clock);
    const double start = milliseconds_of(clock);
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        while (!done.wait_for(lock, std::chrono::milliseconds(20), [&] { return finished; }))
            if (milliseconds_of(clock) - start > 1e3 * cap_seconds) cancel = true;
    });
    Timing timing{0, engine::run_generation_job(level, symmetric, job, random)};
    timing.milliseconds = milliseconds_of(clock) - start;
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    done.notify_one();
    watchdog.join();
    return timing;
}

// What rating the puzzles show: applications of techniques beyond the two
// singles, guesses, and puzzles whose rating is not the level asked for.
struct Spread {
    long non_single = 0;
    long guesses = 0;
    int rated = 0;
    int off_level = 0;
    int givens = 0;

    void add(const engine::CellGrid& puzzle, int level) {
        engine::SolveStats stats{};
        const int rating = engine::rate_puzzle(puzzle, nullptr, 2, stats);
        const engine::CounterRecord counters = engine::counters_of(stats);
        for (int i = 2; i < 15; ++i) non_single += counters[i];
        guesses += stats.guesses;
        ++rated;
        if (level <= engine::kHighestDifficulty && rating != level) ++off_level;
        for (const auto value : puzzle) givens += value != 0;
    }
    double mean(long total) const { return rated > 0 ? static_cast<double>(total) / rated : 0; }
};

double percentile(const std::vector<double>& sorted, int p) {
    return sorted[std::min(sorted.size() - 1, sorted.size() * static_cast<std::size_t>(p) / 100)];
}

}  // namespace

int main(int argc, char** argv) {
    const int per_case = argc > 1 ? std::atoi(argv[1]) : 20;
    const int cap = argc > 2 ? std::atoi(argv[2]) : 10;
    std::vector<int> levels = {1, 2, 3, 4, 5, 6, 7, 8, 30, 25, 22};
    if (argc > 3) levels.assign({});
    for (int i = 3; i < argc; ++i) levels.push_back(std::atoi(argv[i]));
#if defined(__clang__)
    std::printf("compiler: clang %s\n", __clang_version__);
#else
    std::printf("compiler: g++ %s\n", __VERSION__);
#endif
    std::printf("%d puzzles per case, seeds 1..%d, cap %d s\n\n", per_case, per_case, cap);
    std::printf("%-6s %-4s %9s %9s %9s %9s %6s %8s %8s %7s %7s\n", "level", "sym", "median ms",
                "p95 ms", "p99 ms", "puzzles/s", "made", "non-sing", "guesses", "givens", "offlvl");
    long checksum = 0;
    for (const int level : levels)
        for (const bool symmetric : {true, false}) {
            std::vector<double> times;
            Spread spread;
            int made = 0;
            for (int i = 1; i <= per_case; ++i) {
                const Timing t = time_one(level, symmetric, static_cast<std::uint32_t>(i), cap);
                times.push_back(t.milliseconds);
                if (!t.result.success) continue;
                ++made;
                spread.add(t.result.puzzle, level);
            }
            std::sort(times.begin(), times.end());
            double total = 0;
            for (const double t : times) total += t;
            std::printf("%-6d %-4s %9.2f %9.2f %9.2f %9.1f %3d/%-3d %8.2f %8.2f %7.2f %7d\n", level,
                        symmetric ? "yes" : "no", percentile(times, 50), percentile(times, 95),
                        percentile(times, 99), 1000.0 * per_case / total, made, per_case,
                        spread.mean(spread.non_single), spread.mean(spread.guesses),
                        spread.mean(spread.givens), spread.off_level);
            std::fflush(stdout);
            checksum += made;
        }
    return checksum > 0 ? 0 : 1;  // something was made: the work was done
}
