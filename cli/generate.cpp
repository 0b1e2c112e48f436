#include "cli/generate.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <ostream>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "cli/output.h"
#include "engine/generator.h"
#include "engine/rating.h"

namespace cli {

namespace {

std::uint32_t seed_of(std::uint32_t run_seed, int index) {
    return run_seed ^ (static_cast<std::uint32_t>(index) * 0x9E3779B9u);
}

std::uint32_t clock_seed() {
    return static_cast<std::uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
}

// Sets `cancel` when the time limit passes first; stopping it earlier does not.
std::jthread start_timer(int seconds, std::atomic<bool>& cancel) {
    if (seconds <= 0) return {};
    return std::jthread([seconds, &cancel](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        wake.wait_for(lock, stop, std::chrono::seconds(seconds), [] { return false; });
        if (!stop.stop_requested()) cancel = true;
    });
}

std::optional<std::string> make_puzzle(const Options& options, std::uint32_t seed) {
    engine::RandomSource random(seed);
    std::atomic<bool> cancel = false;
    engine::JobContext job;
    job.cancel = &cancel;
    engine::GenerationResult result;
    {
        std::jthread timer = start_timer(options.time_limit, cancel);
        result = engine::run_generation_job(options.level, options.symmetric, job, random);
    }
    if (!result.success) return std::nullopt;
    engine::SolveStats stats{};
    const int rating = engine::rate_puzzle(result.puzzle, nullptr, 2, stats);
    return format_generated(result.puzzle, result.solution, rating, options.json);
}

}  // namespace

int run_generate(const Options& options, std::ostream& out, std::ostream& err) {
    const auto start = std::chrono::steady_clock::now();
    const std::uint32_t run_seed = options.seed.value_or(clock_seed());
    std::vector<std::optional<std::string>> lines(static_cast<std::size_t>(options.count));
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int i = next++; i < options.count; i = next++)
            lines[static_cast<std::size_t>(i)] = make_puzzle(options, seed_of(run_seed, i));
    };
    {
        std::vector<std::jthread> helpers;
        for (int t = 1; t < options.threads; ++t) helpers.emplace_back(work);
        work();
    }
    int made = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i]) {
            ++made;
            out << *lines[i] << '\n';
        } else {
            out.flush();
            err << "redizi-engine: puzzle " << i + 1 << ": no puzzle found"
                << (options.time_limit > 0 ? " (or time limit reached)" : "") << '\n';
        }
    }
    out.flush();
    if (options.stats) {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        err << throughput(made, elapsed.count()) << "redizi-engine: seed " << run_seed << '\n';
    }
    return made == options.count ? 0 : 1;
}

}  // namespace cli
