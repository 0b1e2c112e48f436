// Letter-mode symbols of the board and the keys that type them.
#include <algorithm>

#include "board/board.h"

namespace board {

// Looks up the key that types each of the nine symbols on the current layout, then keeps a key
// only where no other symbol maps to the same code. For example, if symbols 2 and 5 both map to
// the same key, both get kNoKey. A symbol the layout cannot type already has kNoKey, so the
// duplicate test never gives such a slot a key.
void Board::set_symbols(const Symbols& symbols) {
    SymbolKeys keys{};
    for (int i = 0; i < 9; ++i) keys[i] = view_.key_for_symbol(symbols[i]);
    // A key that types two symbols would be ambiguous: neither keeps it.
    for (int i = 0; i < 9; ++i)
        keys_[i] = std::count(keys.begin(), keys.end(), keys[i]) > 1 ? kNoKey : keys[i];
}

// Recomputes the keys from the stored KEYSEQUENCE. Anything that replaces the sequence or the
// layout must call this, or keys_ keeps typing the old symbols.
void Board::RebuildSymbols() {
    set_symbols(symbols_of(val_.KEYSEQUENCE));
}

// Returns check_symbol_entries' non-zero code unchanged and leaves the board untouched when the
// entries are bad. Otherwise it stores the nine symbols, rebuilds their keys and returns 0.
int Board::SetSymbols(std::string_view entries, int width) {
    Symbols symbols{};
    if (const int bad = check_symbol_entries(entries, width, symbols); bad != 0) return bad;
    std::copy(symbols.begin(), symbols.end(), val_.KEYSEQUENCE.begin());
    set_symbols(symbols);
    // CHARSET follows the current layout, so a later KeyboardChanged for the same layout finds no
    // charset change and keeps these user symbols.
    val_.CHARSET = charset_of_code_page(view_.keyboard_layout().code_page);
    view_.repaint_all();
    return 0;
}

void Board::KeyboardChanged(bool force) {
    // Unless forced, it acts only for the active window and only when the layout id differs from
    // the remembered one.
    if (!force && !view_.window_active()) return;
    const KeyboardLayout layout = view_.keyboard_layout();
    if (!force && layout.id == keyboard_layout_) return;
    keyboard_layout_ = layout.id;
    const int charset = charset_of_code_page(layout.code_page);
    font_charset_ = view_.font_charset(layout.code_page);
    if (font_charset_ != kSymbolCharset && val_.CHARSET != charset) {
        // Replace one by one; a default the layout cannot type ends the
        // replacement, and then no symbol keeps a key.
        const Symbols defaults = default_symbols(charset);
        bool typable = true;
        // Defaults are written in order until the first untypable one. If default 4 (i = 3) has no
        // key, slots 0-2 take defaults, slots 3-8 keep their old symbols, and the fill below then
        // clears every key.
        for (int i = 0; i < 9 && typable; ++i) {
            typable = view_.key_for_symbol(defaults[i]) != kNoKey;
            if (typable) val_.KEYSEQUENCE[i] = defaults[i];
        }
        RebuildSymbols();
        // The fill comes after RebuildSymbols, because the rebuild would otherwise give keys back
        // to the typable slots.
        if (!typable) keys_.fill(kNoKey);
    } else {
        RebuildSymbols();
    }
    // CHARSET is assigned only after the branch, because the test above needs the old value.
    val_.CHARSET = charset;
    view_.repaint_all();
    view_.symbols_changed();
}

std::string Board::DefaultSymbols(int charset, int width, int count) const {
    // A charset of -1 means the board's current CHARSET; a symbol-only font always gets set 0.
    const int mode = charset == -1 ? static_cast<int>(val_.CHARSET) : charset;
    return symbol_entries(default_symbols(font_charset_ == kSymbolCharset ? 0 : mode), count,
                          width);
}

std::string Board::CurrentSymbols(int charset, int width, bool upper) const {
    // Asking for the current charset returns the stored sequence; any other charset returns that
    // charset's defaults. Upper-casing uses the charset the symbols belong to.
    const bool current = charset == -1 || charset == val_.CHARSET;
    const int mode = current ? static_cast<int>(val_.CHARSET) : charset;
    Symbols symbols = current ? symbols_of(val_.KEYSEQUENCE) : default_symbols(mode);
    if (upper)
        for (auto& symbol : symbols) symbol = upper_symbol(symbol, mode);
    return symbol_entries(symbols, 9, width);
}

}  // namespace board
