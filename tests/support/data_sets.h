// Access to the real puzzle collections kept beside the repository.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/grid.h"

namespace test_support {

struct DataPuzzle {
    engine::CellGrid puzzle{};
    int count = 0;                  // solutions as counted by an independent solver
    engine::CellGrid solution{};    // all zero unless count == 1
};

std::string data_dir();

// An evenly spread sample of at most `limit` puzzles of a "puzzle:count:solution"
// data set (e.g. "top95.txt"); nullopt when the file is absent.
std::optional<std::vector<DataPuzzle>> load_data_set(std::string_view file_name, std::size_t limit);

// 81 characters, "1"-"9" for a digit, "0" or "." for an empty cell.
engine::CellGrid parse_grid(std::string_view text);

}  // namespace test_support

// Declares `var` with the sample, or skips the test with a clear message.
#define REDIZI_LOAD_DATA_SET_OR_SKIP(var, file_name, limit)                              \
    auto var##_loaded = ::test_support::load_data_set(file_name, limit);                 \
    if (!var##_loaded)                                                                   \
        GTEST_SKIP() << "puzzle data set " << (file_name) << " not found in "            \
                     << ::test_support::data_dir() << " (see README: puzzle data sets)"; \
    const std::vector<::test_support::DataPuzzle>& var = *var##_loaded
