/*
 * Builds each result line with FieldWriter, which gives tab-separated values or one JSON object
 * from the same add calls, so each format function lists its fields once for both forms.
 */
#include "cli/output.h"

#include <cstdio>

namespace cli {

namespace {

// Digit d at index k becomes '0'+d; empty cells become the empty character, '0' by default and '.'
// for a generated puzzle.
std::string digits_of(const engine::CellGrid& grid, char empty = '0') {
    std::string text(grid.size(), empty);
    for (std::size_t k = 0; k < grid.size(); ++k)
        if (grid[k] != 0) text[k] = static_cast<char>('0' + grid[k]);
    return text;
}

// Only digit and dot strings pass through here, so no JSON escaping is needed.
std::string quoted_if(bool json, std::string text) { return json ? '"' + text + '"' : text; }

// Appends "name":value, or value followed by a tab-separated list, one field at a time.
class FieldWriter {
  public:
    explicit FieldWriter(bool json) : json_(json) {}

    // raw_value is written as is, so callers quote JSON strings themselves: adding a=1 then b=x
    // gives {"a":1,"b":"x"} in JSON and 1, a tab, x in tab form.
    void add(std::string_view name, std::string_view raw_value) {
        if (json_) {
            text_ += text_.empty() ? "{\"" : ",\"";
            text_.append(name);
            text_ += "\":";
        } else if (!text_.empty()) {
            text_ += '\t';
        }
        text_.append(raw_value);
    }
    void add(std::string_view name, int value) { add(name, std::to_string(value)); }

    // Callable only on an rvalue, as std::move(fields).finish(), since it moves the text out.
    std::string finish() && {
        if (json_) text_ += '}';
        return std::move(text_);
    }

  private:
    bool json_;
    std::string text_;
};

}  // namespace

std::string format_solve(int solutions, const engine::CellGrid* solution, bool json) {
    FieldWriter fields(json);
    fields.add("solutions", solutions);
    if (solution != nullptr)
        fields.add("solution", quoted_if(json, digits_of(*solution)));
    else
        fields.add("solution", json ? "null" : "-");
    return std::move(fields).finish();
}

std::string format_rate(int rating, const engine::SolveStats& stats, bool json) {
    FieldWriter fields(json);
    fields.add("rating", rating);
    fields.add("solutions", stats.solutions);
    // Counter i is written under kCounterNames[i], in index order.
    const engine::CounterRecord counters = engine::counters_of(stats);
    for (int i = 0; i < engine::kCounterCount; ++i)
        fields.add(engine::kCounterNames[i], counters[i]);
    return std::move(fields).finish();
}

std::string format_generated(const engine::CellGrid& puzzle, const engine::CellGrid& solution,
                             int rating, bool json) {
    FieldWriter fields(json);
    fields.add("puzzle", quoted_if(json, digits_of(puzzle, '.')));
    fields.add("solution", quoted_if(json, digits_of(solution)));
    fields.add("rating", rating);
    return std::move(fields).finish();
}

std::string throughput(long puzzles, double seconds) {
    char text[160];
    // A zero time gives a rate of 0 instead of dividing by zero: 1000 puzzles in 0.5 s print 0.500
    // s and 2000 puzzles/s.
    std::snprintf(text, sizeof text, "redizi-engine: %ld puzzles in %.3f s, %.0f puzzles/s\n",
                  puzzles, seconds, seconds > 0 ? static_cast<double>(puzzles) / seconds : 0.0);
    return text;
}

}  // namespace cli
