/*
 * Turns menu text into a tree of entries. MenuTextParser walks the text once and cuts it at "|",
 * "{" and "}". It hands each trimmed piece to add_entry or open_submenu, which append to whichever
 * menu is innermost open. parse_entry strips the leading markers and the shortcut after the tab,
 * and parse_label splits the rest into font runs. Items are numbered as they are added, so
 * find_menu_item can reject numbers outside 1..item_count before find_in searches the tree depth
 * first.
 */
#include "runtime/menu_text.h"

#include <algorithm>

namespace runtime {
namespace {

// starts_with_ignoring_case folds only the text to uppercase, so both markup constants must stay
// uppercase to match.
constexpr std::string_view kFontStart = "[FONT=";
constexpr std::string_view kFontEnd = "[FONT]";

// Trims spaces only, not tabs; an empty or all-blank text gives an empty view. Example: "  a b "
// has first = 2 and last = 4, giving "a b".
std::string_view trim_blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Only the text side is uppercased (ASCII letters only), so the prefix must already be uppercase;
// a text shorter than the prefix never matches.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
        return p == (t >= 'a' && t <= 'z' ? static_cast<char>(t - 'a' + 'A') : t);
    });
}

// Empty pieces are dropped, and a piece in the same face as the last run joins it. So
// "[FONT=X]a[FONT=X]b" gives a single run "ab" in X.
void append_run(std::vector<MenuRun>& runs, std::string_view text, const std::string& face) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().font_face == face) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), face});
    }
}

// Scans byte by byte for markup; the text between two markups becomes a run in the face set by the
// markup before it. "[FONT]" leaves next_face empty and so returns to the menu's font. An unclosed
// "[FONT=" keeps markup_length at 0 and is stepped over as plain text. Example: "Mark [FONT=DejaVu
// Sans]A[FONT]" gives "Mark " in the menu font and "A" in "DejaVu Sans".
std::vector<MenuRun> parse_label(std::string_view label) {
    std::vector<MenuRun> runs;
    std::string face;
    std::size_t text_start = 0;
    for (std::size_t pos = 0; pos < label.size();) {
        const std::string_view rest = label.substr(pos);
        std::size_t markup_length = 0;
        std::string next_face;
        if (starts_with_ignoring_case(rest, kFontEnd)) {
            markup_length = kFontEnd.size();
        } else if (starts_with_ignoring_case(rest, kFontStart)) {
            const std::size_t close = rest.find(']', kFontStart.size());
            if (close != std::string_view::npos) {
                markup_length = close + 1;
                // Blanks around the face name are dropped, so "[FONT= ]" selects the menu's own
                // font.
                next_face = trim_blanks(rest.substr(kFontStart.size(), close - kFontStart.size()));
            }
        }
        if (markup_length == 0) {
            ++pos;
            continue;
        }
        append_run(runs, label.substr(text_start, pos - text_start), face);
        face = std::move(next_face);
        pos += markup_length;
        text_start = pos;
    }
    // The tail after the last markup keeps the face then in force, so a face with no closing
    // "[FONT]" runs to the end of the label.
    append_run(runs, label.substr(text_start), face);
    return runs;
}

// One entry's text, blanks already trimmed and known not to be empty.
MenuEntry parse_entry(std::string_view text, MenuEntry::Kind kind) {
    MenuEntry entry;
    entry.kind = kind;
    // Leading "~", "+" and "-" are consumed in any order and any number. "-" sets Off only while
    // no tick is set, so "+" wins either way: "-+x" ends On, and "+-x" stays On.
    std::size_t markers = 0;
    for (; markers < text.size(); ++markers) {
        const char c = text[markers];
        if (c == '~') {
            entry.greyed = true;
        } else if (c == '+') {
            entry.tick = MenuTick::On;
        } else if (c == '-') {
            if (entry.tick == MenuTick::None) entry.tick = MenuTick::Off;
        } else {
            break;
        }
    }
    text.remove_prefix(markers);
    // Only the first tab splits the entry. The shortcut is trimmed but never scanned for markup.
    // Without a tab, substr(0, npos) keeps the whole text as the label.
    const std::size_t tab = text.find('\t');
    entry.label = parse_label(text.substr(0, tab));
    if (tab != std::string_view::npos) entry.shortcut = trim_blanks(text.substr(tab + 1));
    return entry;
}

// Holds the tree being built and a stack of pointers to the entry lists of open submenus. parse
// moves tree_ out, so each text needs a fresh parser.
class MenuTextParser {
  public:
    MenuTree parse(std::string_view text) {
        std::size_t start = 0;
        for (std::size_t pos = 0; pos < text.size(); ++pos) {
            const char c = text[pos];
            if (c != '|' && c != '{' && c != '}') continue;
            const std::string_view entry = trim_blanks(text.substr(start, pos - start));
            start = pos + 1;
            if (c == '|') {
                add_entry(entry);
            } else if (c == '{') {
                open_submenu(entry);
            } else {
                // A "}" first ends the entry before it, which still belongs inside the submenu,
                // and only then closes the submenu.
                add_entry(entry);
                close_submenu();
            }
        }
        // Text after the last delimiter is the final entry. Submenus still open stay in the tree
        // just as they were filled.
        add_entry(trim_blanks(text.substr(start)));
        return std::move(tree_);
    }

  private:
    // Empty pieces, from "||" or a trailing "|", add nothing. A lone "-" is a separator and takes
    // no number.
    void add_entry(std::string_view text) {
        if (text.empty()) return;
        if (text == "-") {
            MenuEntry separator;
            separator.kind = MenuEntry::Kind::Separator;
            open_menu().push_back(std::move(separator));
            return;
        }
        MenuEntry item = parse_entry(text, MenuEntry::Kind::Item);
        // Numbering follows the order entries are added, across all depths, so items run
        // 1..item_count without gaps.
        item.number = ++tree_.item_count;
        open_menu().push_back(std::move(item));
    }

    void open_submenu(std::string_view title) {
        // Once kMaxMenuDepth submenus are open, the title becomes an ordinary item. ignored_opens_
        // counts it so that the matching "}" does not close a real submenu.
        if (open_.size() >= static_cast<std::size_t>(kMaxMenuDepth)) {
            add_entry(title);
            ++ignored_opens_;
            return;
        }
        std::vector<MenuEntry>& menu = open_menu();
        menu.push_back(parse_entry(title, MenuEntry::Kind::Submenu));
        // This points into the parent's vector; it stays valid for the reason given at open_menu.
        open_.push_back(&menu.back().entries);
    }

    void close_submenu() {
        // Ignored opens are unwound before real ones, in nesting order. A "}" with nothing open
        // changes nothing.
        if (ignored_opens_ > 0) {
            --ignored_opens_;
        } else if (!open_.empty()) {
            open_.pop_back();
        }
    }

    // While a submenu is open only it grows, so the pointers to the menus
    // around it stay valid.
    std::vector<MenuEntry>& open_menu() { return open_.empty() ? tree_.entries : *open_.back(); }

    MenuTree tree_;
    std::vector<std::vector<MenuEntry>*> open_;
    int ignored_opens_ = 0;
};

// Searches depth first, descending into submenus. Separators and titles never match, since only
// items carry numbers.
const MenuEntry* find_in(const std::vector<MenuEntry>& entries, int number) {
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::Item && entry.number == number) return &entry;
        if (entry.kind == MenuEntry::Kind::Submenu) {
            if (const MenuEntry* found = find_in(entry.entries, number)) return found;
        }
    }
    return nullptr;
}

}  // namespace

MenuTree parse_menu_text(std::string_view text) {
    return MenuTextParser().parse(text);
}

std::string menu_label_text(const MenuEntry& entry) {
    std::string text;
    for (const MenuRun& run : entry.label) text += run.text;
    return text;
}

const MenuEntry* find_menu_item(const MenuTree& tree, int number) {
    // Numbers outside 1..item_count, including 0 for nothing chosen, return null without a search.
    if (number < 1 || number > tree.item_count) return nullptr;
    return find_in(tree.entries, number);
}

}  // namespace runtime
