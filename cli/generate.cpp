/*
 * Generates options.count puzzles on several threads and prints them in index order. Each puzzle i
 * gets its own seed from the run seed and i, so the set made does not depend on thread scheduling.
 * Threads share an atomic index counter and write into per-index slots. The slots are printed only
 * after every thread has joined. An InterruptWatch flag both cancels running generation jobs and
 * stops threads from claiming new indices.
 */
#include "cli/generate.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "cli/interrupt.h"
#include "cli/output.h"
#include "engine/generator.h"
#include "engine/rating.h"

namespace cli {

namespace {

std::uint32_t seed_of(std::uint32_t run_seed, int index) {
    // Index 0 gets the run seed itself; each later index XORs in a different multiple of the
    // constant.
    return run_seed ^ (static_cast<std::uint32_t>(index) * 0x9E3779B9u);
}

std::uint32_t clock_seed() {
    // Only the low 32 bits of the steady clock's tick count are kept. The seed is printed with
    // --stats so the run can be repeated.
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// A given-count request that reaches its time limit gives the deepest puzzle
// found; a level request gives none.
std::optional<std::string> make_puzzle(const Options& options, std::uint32_t seed,
                                       const std::atomic<bool>& interrupted) {
    engine::RandomSource random(seed);
    engine::JobContext job;
    job.cancel = &interrupted;
    // Each puzzle has its own time limit, counted from when it starts rather than from the start
    // of the run.
    job.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.time_limit);
    const engine::GenerationResult result =
        engine::run_generation_job(options.level, options.symmetric, job, random);
    if (!result.success) return std::nullopt;
    engine::SolveStats stats{};
    // A limit of 2 is passed to rate_puzzle, as in rate's own call with options.limit.
    const int rating = engine::rate_puzzle(result.puzzle, nullptr, 2, stats);
    return format_generated(result.puzzle, result.solution, rating, options.json);
}

}  // namespace

int run_generate(const Options& options, std::ostream& out, std::ostream& err) {
    const auto start = std::chrono::steady_clock::now();
    const std::uint32_t run_seed = options.seed.value_or(clock_seed());
    const InterruptWatch watch;
    std::vector<std::optional<std::string>> lines(static_cast<std::size_t>(options.count));
    std::atomic<int> next = 0;
    const auto work = [&] {
        // After an interrupt, threads claim no new indices; the slots they never reach stay empty.
        for (int i = next++; i < options.count && !watch.interrupted(); i = next++)
            lines[static_cast<std::size_t>(i)] =
                make_puzzle(options, seed_of(run_seed, i), watch.flag());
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
            continue;
        }
        out.flush();
        // An interrupted run stops at the first empty slot. Only the puzzles before it have been
        // printed, and the exit status comes from the watch.
        if (watch.interrupted()) {
            // The puzzles before the first one missing, as an uninterrupted run makes them.
            err << "redizi-engine: interrupted after " << i << " of " << options.count
                << " puzzles\n";
            return watch.exit_status();
        }
        // Without an interrupt, an empty slot means the time limit ran out. It is reported, and
        // printing goes on with the next puzzle.
        err << "redizi-engine: puzzle " << i + 1 << ": no puzzle found within "
            << options.time_limit << " s\n";
    }
    out.flush();
    if (options.stats) {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        err << throughput(made, elapsed.count()) << "redizi-engine: seed " << run_seed << '\n';
    }
    return made == options.count ? 0 : 1;
}

}  // namespace cli
