/*
 * Helpers shared by the benchmark programs: puzzle files read into grids, the list of collection
 * files, and build facts added to the benchmark context.
 */
#include "bench/bench_data.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

namespace bench_data {

std::vector<engine::CellGrid> load_puzzles(const std::string& file_name) {
    const char* dir = std::getenv("REDIZI_DATA_DIR");
    // The environment variable wins over the compiled-in folder. An absent file leaves the stream
    // failed, so the loop reads nothing and the list is empty.
    std::ifstream in(std::string(dir ? dir : REDIZI_DATA_DIR) + "/" + file_name);
    std::vector<engine::CellGrid> puzzles;
    for (std::string line; std::getline(in, line);) {
        // Only the first 81 characters are read; shorter lines are skipped.
        if (line.size() < 81) continue;
        engine::CellGrid grid{};
        for (int k = 0; k < 81; ++k)
            grid[k] =
                static_cast<std::uint8_t>(line[k] >= '1' && line[k] <= '9' ? line[k] - '0' : 0);
        puzzles.push_back(grid);
    }
    return puzzles;
}

const std::vector<std::string>& collection_files() {
    static const std::vector<std::string> files = {"17-clue.txt",
                                                   "top1465.txt",
                                                   "top95.txt",
                                                   "forum-hardest-1106.txt",
                                                   "forum-hardest-1905.txt",
                                                   "serg-benchmark.txt",
                                                   "exchange-diabolical.txt"};
    return files;
}

void add_build_context() {
#if defined(__clang__)
    benchmark::AddCustomContext("compiler", "clang " __clang_version__);
#elif defined(__GNUC__)
    benchmark::AddCustomContext("compiler", "g++ " __VERSION__);
#endif
#ifdef NDEBUG
    benchmark::AddCustomContext("assertions", "off");
#else
    benchmark::AddCustomContext("assertions", "on");
#endif
}

}  // namespace bench_data
