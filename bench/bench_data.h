// Puzzle collections preloaded into one contiguous array for benchmarking.
#pragma once

#include <string>
#include <vector>

#include "engine/grid.h"

namespace bench_data {

// The puzzles of `file_name` in the data folder (REDIZI_DATA_DIR, overridable by
// the environment variable of that name); empty when the file is absent.
std::vector<engine::CellGrid> load_puzzles(const std::string& file_name);

// The data sets of one puzzle a line that the benchmarks run over.
const std::vector<std::string>& collection_files();

// Compiler and build flags, printed once into the benchmark context.
void add_build_context();

}  // namespace bench_data
