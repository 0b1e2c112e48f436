/*
 * Chooses each batch puzzle's level and symmetry, names it, and loads a generated grid into the
 * puzzle blocks for the writer to render. The name from batch_level_name does two jobs: it is the
 * progress text, and it is the title that load_batch_puzzle copies into CAPTION and puzzle_title
 * reads back.
 */
#include "app/batch_puzzle.h"

#include <algorithm>
#include <cstring>

#include "app/generated_cells.h"
#include "app/start_options.h"
#include "dialogs/language_keys.h"

namespace app {

BatchChoice choose_batch_puzzle(std::string_view level, std::int32_t symmetry,
                                const RandomInRange& random) {
    BatchChoice choice;
    // A negative mode such as -1 draws the symmetry at random. A mode of 0 means no symmetry, and
    // any positive mode, such as 2, means symmetric.
    choice.symmetric = symmetry < 0 ? random(0, 1) == 1 : symmetry != 0;
    choice.level = level == "*" ? random(1, 7) : read_whole_number(level);
    return choice;
}

std::string english_level_text(int level) {
    const auto first = dialogs::key_index(dialogs::LangKey::ItemNewPuzzle1);
    // Level 1 reads the first new-puzzle text itself, and level 3 reads the entry two places after
    // it.
    return std::string(dialogs::kEnglishTexts[first + static_cast<std::size_t>(level - 1)]);
}

std::string batch_level_name(int level, const LevelTexts& texts) {
    if (level >= 1 && level <= 8) return texts(level);
    // Any other level, such as a given count of 25, is named by its number: "+++ 25".
    return "+++ " + std::to_string(level);
}

void load_batch_puzzle(board::VAL& val, board::PUZZLE& blocks, board::STRIKEOUTS& strikeouts,
                       const engine::CellGrid& puzzle, const engine::CellGrid& solution, int level,
                       std::string_view title) {
    // A new puzzle keeps the letter mode, the candidate switch, the font and
    // the symbols of the one before.
    const std::int32_t letter_mode = blocks.MODUS & board::kLetterMode;
    const std::int32_t show_candidates = blocks.SHOWTIP;
    const board::CString32 font = val.FONTFACE;
    const std::int32_t charset = val.CHARSET;
    const board::KeySequence symbols = val.KEYSEQUENCE;
    // The values kept above must be read before these resets, because the resets wipe them.
    val = board::VAL{};
    blocks = board::PUZZLE{};
    strikeouts = board::STRIKEOUTS{};
    val.FONTFACE = font;
    val.CHARSET = charset;
    val.KEYSEQUENCE = symbols;
    blocks.MODUS = letter_mode;
    blocks.SHOWTIP = show_candidates;
    take_generated_cells(puzzle, solution, val, blocks);
    // A level outside 1 to 8, such as a given count of 25, leaves FLFLAGS at its reset value.
    if (level >= 1 && level <= 8) val.FLFLAGS = level;
    // At least the last byte of CAPTION stays out of the copy. The title therefore keeps the
    // ending zero that puzzle_title looks for, and a longer title is cut.
    const std::size_t length = std::min(title.size(), val.CAPTION.size() - 1);
    std::memcpy(val.CAPTION.data(), title.data(), length);
}

std::string puzzle_title(const board::VAL& val) {
    const auto end = std::find(val.CAPTION.begin(), val.CAPTION.end(), '\0');
    return std::string(val.CAPTION.begin(), end);
}

}  // namespace app
