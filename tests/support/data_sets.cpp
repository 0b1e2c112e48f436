/*
 * Loads puzzles for tests from text files in a data folder. The folder comes from the
 * REDIZI_DATA_DIR environment variable, or the build-time default when it is unset. Lines shorter
 * than 81 characters are skipped, and an evenly spaced sample of at most limit lines is parsed
 * into a grid, a count and, when the count is 1 and a colon follows, a solution grid. A file that
 * cannot be opened gives nullopt.
 */
#include "tests/support/data_sets.h"

#include <fstream>

namespace test_support {

std::string data_dir() {
    if (const char* dir = std::getenv("REDIZI_DATA_DIR")) return dir;
    return REDIZI_DATA_DIR;
}

// Any character other than '1' to '9' becomes 0, an empty cell, and cells beyond the end of the
// text stay 0.
engine::CellGrid parse_grid(std::string_view text) {
    engine::CellGrid grid{};
    for (std::size_t k = 0; k < grid.size() && k < text.size(); ++k) {
        const char c = text[k];
        grid[k] = static_cast<std::uint8_t>(c >= '1' && c <= '9' ? c - '0' : 0);
    }
    return grid;
}

std::optional<std::vector<DataPuzzle>> load_data_set(std::string_view file_name,
                                                      std::size_t limit) {
    std::ifstream in(data_dir() + "/" + std::string(file_name));
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.size() >= 81) lines.push_back(std::move(line));

    std::vector<DataPuzzle> sample;
    const std::size_t step = lines.size() > limit && limit > 0 ? lines.size() / limit : 1;
    for (std::size_t i = 0; i < lines.size() && sample.size() < limit; i += step) {
        const std::string_view line = lines[i];
        DataPuzzle entry;
        entry.puzzle = parse_grid(line.substr(0, 81));
        // The count starts at column 82 and runs to the next ':' or, when there is none, to the
        // end of the line.
        const std::size_t count_end = line.find(':', 82);
        entry.count = std::stoi(std::string(line.substr(82, count_end - 82)));
        // A solution is read only for a count of 1 followed by a colon, from the 81 characters
        // after that colon.
        if (entry.count == 1 && count_end != std::string_view::npos)
            entry.solution = parse_grid(line.substr(count_end + 1, 81));
        sample.push_back(entry);
    }
    return sample;
}

}  // namespace test_support
