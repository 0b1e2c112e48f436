/*
 * Runs the board's step finder on a puzzle, for the hint and steps commands. Each call builds a
 * QuietBoard from the grid. The effect of a step is found by taking a BoardState snapshot of
 * values and working candidates before and after applying it, then diffing the two. run_hint looks
 * for the next step without applying it, then applies it once only to describe its effect.
 * run_steps applies steps until the grid is full or no technique step changes anything. Output is
 * either tab-separated text or JSON.
 */
#include "cli/hint_commands.h"

#include "board/board.h"
#include "board/next_step.h"
#include "board/quiet_board.h"

namespace cli {

namespace {

// Values and the working candidates (computed AND shown) of a board.
struct BoardState {
    engine::CellGrid values{};
    engine::CandidateGrid working{};
};

BoardState state_of(const board::Board& b) {
    BoardState state;
    // Board cells are 1-based, while the state arrays are 0-based. Filled cells keep an empty
    // candidate mask.
    for (int k = 1; k <= board::kCells; ++k) {
        const int value = board::digit_of(b.val(), k);
        state.values[k - 1] = static_cast<std::uint8_t>(value);
        if (value == 0)
            state.working[k - 1] =
                static_cast<engine::Mask>(b.puzzle().ORGTIP[k] & b.puzzle().CURTIP[k]) &
                engine::kDigitBits;
    }
    return state;
}

int empty_cells(const BoardState& state) {
    int count = 0;
    for (const std::uint8_t value : state.values) count += value == 0 ? 1 : 0;
    return count;
}

// "k=d" for each placed digit or, when none was placed, "k-d" for each
// working candidate removed; ascending cells and digits; empty for none.
std::string effect_of(const BoardState& before, const BoardState& after) {
    std::string placed;
    std::string removed;
    const auto add = [](std::string& list, int cell, char sign, int d) {
        if (!list.empty()) list += ',';
        // The cell numbers in the text are 1-based again; for example, index 4 given a 7 reads
        // "5=7".
        list += std::to_string(cell + 1) + sign + static_cast<char>('0' + d);
    };
    for (int k = 0; k < engine::kCellCount; ++k) {
        if (before.values[k] == 0 && after.values[k] != 0) add(placed, k, '=', after.values[k]);
        const engine::Mask gone = before.working[k] & ~after.working[k];
        // Candidates are listed only for cells still empty afterwards, so a placement does not
        // also list every candidate it cleared.
        if (after.values[k] == 0)
            for (int d = 1; d <= 9; ++d)
                if ((gone & engine::digit_bit(static_cast<unsigned>(d))) != 0)
                    add(removed, k, '-', d);
    }
    return placed.empty() ? removed : placed;
}

std::string mark_text(const engine::MarkGrid& marks) {
    std::string text(marks.size(), '0');
    for (std::size_t k = 0; k < marks.size(); ++k)
        text[k] = static_cast<char>('0' + (marks[k] <= 9 ? marks[k] : 0));
    return text;
}

std::string field_or_dash(const std::string& text, bool json) {
    // An empty field becomes JSON null or a "-" in text, so the tab-separated columns stay
    // aligned.
    if (json) return text.empty() ? "null" : '"' + text + '"';
    return text.empty() ? "-" : text;
}

std::string step_fields(int code, int cell, const std::string* marks, const std::string& effect,
                        bool json) {
    if (!json) {
        std::string line = std::to_string(code) + '\t' + std::to_string(cell);
        // Only hint passes marks; steps passes nullptr and leaves the column out.
        if (marks != nullptr) line += '\t' + *marks;
        return line + '\t' + field_or_dash(effect, false);
    }
    std::string object = "{\"code\":" + std::to_string(code) + ",\"cell\":" + std::to_string(cell);
    if (marks != nullptr) object += ",\"marks\":\"" + *marks + '"';
    return object + ",\"effect\":" + field_or_dash(effect, true) + '}';
}

}  // namespace

std::string run_hint(const engine::CellGrid& puzzle, bool json) {
    board::QuietBoard session(puzzle);
    int cell = 0;
    engine::MarkGrid marks{};
    // This first call only finds the step and its marks; the board is unchanged.
    const int code = session.board.NextStep(&cell, false, false, &marks);
    std::string effect;
    if (board::is_technique_step(code)) {
        const BoardState before = state_of(session.board);
        int applied_cell = 0;
        // The step is applied only to measure what it does. Its cell is discarded, since the first
        // call already reported it.
        session.board.NextStep(&applied_cell, true, false);
        effect = effect_of(before, state_of(session.board));
    }
    const std::string mark_string = mark_text(marks);
    return step_fields(code, cell, &mark_string, effect, json);
}

std::string run_steps(const engine::CellGrid& puzzle, bool json) {
    board::QuietBoard session(puzzle);
    std::string text = json ? "{\"steps\":[" : "";
    BoardState state = state_of(session.board);
    bool first = true;
    // The loop stops on a full grid, on a code that is not a technique step, or on a step that
    // changed nothing.
    while (empty_cells(state) > 0) {
        int cell = 0;
        const int code = session.board.NextStep(&cell, true, false);
        if (!board::is_technique_step(code)) break;
        const BoardState after = state_of(session.board);
        const std::string effect = effect_of(state, after);
        if (json && !first) text += ',';
        text += step_fields(code, cell, nullptr, effect, json);
        if (!json) text += '\n';
        first = false;
        state = after;
        // A step that changed nothing would repeat for ever.
        if (effect.empty()) break;
    }
    const int empty = empty_cells(state);
    // A grid left with no empty cells can still be reported as "stuck" if grid_solved rejects it.
    const char* outcome = engine::grid_solved(state.values) ? "solved" : "stuck";
    if (json)
        return text + "],\"result\":\"" + outcome + "\",\"empty_cells\":" + std::to_string(empty) +
               '}';
    return text + outcome + '\t' + std::to_string(empty) + '\n';
}

}  // namespace cli
