// The board's text operations: the recogniser behind a paste or a text file.
#include "board/board.h"
#include "board/text_fields.h"
#include "board/text_recogniser.h"

namespace board {

int Board::ParseText(std::string_view text, bool clear_first) {
    const int charset = val_.CHARSET;
    Symbols symbols{};
    // Width 1 yields one byte per symbol, so the first nine bytes are exactly the upper-cased
    // symbols the recogniser matches letters against.
    const std::string current = CurrentSymbols(-1, 1, true);
    std::copy_n(current.begin(), symbols.size(), symbols.begin());
    const auto found = recognise_puzzle(text, symbols, charset);
    if (!found) {
        view_.beep(BeepKind::Error);
        return 0;
    }
    // The board is cleared only after recognition succeeds, so an unreadable paste only beeps and
    // changes nothing.
    if (clear_first) NewPuzzle(false);
    val_.FLFLAGS = 0;
    for (int k = 1; k <= kCells; ++k) val_.V[k] = found->values[static_cast<std::size_t>(k - 1)];
    set_field_text(val_.CAPTION, found->caption);
    if (found->letter_mode) SetLetterMode(true);
    if (clear_first) Refresh(true);
    return 1;
}

}  // namespace board
