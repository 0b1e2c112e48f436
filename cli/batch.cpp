/*
 * Runs one command over every input line using a pool of threads, while keeping output in input
 * order. run_batch reads up to 512 lines per thread into a batch. work_on_batch starts helper
 * threads that, with the calling thread, claim line indices from a shared atomic counter. Each
 * line's result goes into its own slot, so no two threads touch the same slot. After the batch,
 * the results are printed in order, with errors numbered by their line across batches.
 */
#include "cli/batch.h"

#include <atomic>
#include <chrono>
#include <istream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "cli/commands.h"
#include "cli/output.h"
#include "cli/puzzle_line.h"

namespace cli {

namespace {

// Lines read and worked on together; bounds memory on long inputs while
// keeping every thread busy.
constexpr std::size_t kLinesPerThreadAndBatch = 512;

struct LineResult {
    bool good = false;
    std::string text;  // the output line, or the error
};

void work_on(const Options& options, const std::vector<std::string>& lines,
             std::vector<LineResult>& results, std::atomic<std::size_t>& next) {
    // next++ hands each index to exactly one thread, and a thread stops when the index it claims
    // is past the end. On a parse failure, good stays false and result.text keeps the error that
    // parse_puzzle_line wrote.
    for (std::size_t i = next++; i < lines.size(); i = next++) {
        LineResult& result = results[i];
        if (const auto puzzle = parse_puzzle_line(lines[i], result.text)) {
            result.good = true;
            result.text = run_command(options, *puzzle);
        }
    }
}

void work_on_batch(const Options& options, const std::vector<std::string>& lines,
                   std::vector<LineResult>& results) {
    // Resets every slot, so results from the previous batch do not survive.
    results.assign(lines.size(), {});
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> helpers;
    // With threads set to 1 there are no helpers, and the calling thread does all the work.
    for (int t = 1; t < options.threads; ++t)
        helpers.emplace_back([&] { work_on(options, lines, results, next); });
    // The jthreads join when helpers goes out of scope, so every result is written before this
    // returns.
    work_on(options, lines, results, next);
}

}  // namespace

int run_batch(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    const auto start = std::chrono::steady_clock::now();
    const std::size_t batch_size =
        kLinesPerThreadAndBatch * static_cast<std::size_t>(options.threads);
    std::vector<std::string> lines;
    std::vector<LineResult> results;
    long line_number = 0;
    long puzzles = 0;
    bool bad_line = false;
    for (bool more = true; more;) {
        lines.clear();
        std::string line;
        // The last batch can be empty when the input ends exactly at a batch boundary. It then
        // prints nothing and ends the loop.
        while (lines.size() < batch_size && (more = static_cast<bool>(std::getline(in, line))))
            lines.push_back(std::move(line));
        work_on_batch(options, lines, results);
        for (const LineResult& result : results) {
            ++line_number;
            if (result.good) {
                ++puzzles;
                out << result.text << '\n';
            } else {
                bad_line = true;
                // Flushing the results printed so far before the error keeps the two streams in
                // order when they share a terminal.
                out.flush();
                err << "redizi-engine: line " << line_number << ": " << result.text << '\n';
            }
        }
    }
    out.flush();
    if (options.stats) {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        err << throughput(puzzles, elapsed.count());
    }
    return bad_line ? 1 : 0;
}

}  // namespace cli
