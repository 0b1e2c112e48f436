// Popup menus described as text, the way language files and the windows
// write them (bytes in Windows-1252):
//
//   Open\tCtrl+O|-|~Print|+Candidates|Export{HTML|Text}|Mark [FONT=DejaVu Sans]A[FONT] ...
//
//   "|"              between entries
//   "-"              an entry of its own: a separator line
//   title"{" … "}"   the entries between the braces form a submenu
//   leading "~"      greyed: shown, but cannot be chosen
//   leading "+"      ticked
//   leading "-"      an empty tick place (a tick that is off)
//   tab              the shortcut text follows, shown at the right
//   "[FONT=face]"    the text up to "[FONT]" (or the end of the label) is drawn
//                    in that face; "[FONT]" returns to the menu's own font; a
//                    blank before "[FONT=" stays part of the text before it
//
// Items are numbered 1, 2, … in the order they appear, submenu items
// included. Separators and submenu titles get no number: they cannot be
// chosen. The menu service returns such a number, 0 for none.
//
// Any text parses; what does not fit the syntax has a fixed meaning:
// - blanks around an entry are dropped; empty entries ("||", a trailing "|")
//   are skipped;
// - markers ("~", "+", "-") may come in any order; "+" wins over "-";
// - a "}" with no open submenu is dropped; submenus still open at the end of
//   the text end there;
// - a "{" nested deeper than kMaxMenuDepth opens no submenu: it and its
//   matching "}" separate entries like "|";
// - a "[FONT=" with no "]" after it is plain text, as is "[FONT=" in the
//   shortcut text; the markup is matched regardless of case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

inline constexpr int kMaxMenuDepth = 16;

struct MenuRun {
    std::string text;
    std::string font_face;  // empty: the menu's own font

    bool operator==(const MenuRun&) const = default;
};

enum class MenuTick { None, Off, On };

struct MenuEntry {
    enum class Kind { Item, Separator, Submenu };

    Kind kind = Kind::Item;
    std::vector<MenuRun> label;
    std::string shortcut;
    bool greyed = false;
    MenuTick tick = MenuTick::None;
    int number = 0;                  // items only: 1-based
    std::vector<MenuEntry> entries;  // submenus only
};

struct MenuTree {
    std::vector<MenuEntry> entries;
    int item_count = 0;
};

MenuTree parse_menu_text(std::string_view text);

// The label's runs joined, without their fonts.
std::string menu_label_text(const MenuEntry& entry);

// The item with this number, or nullptr when there is none.
const MenuEntry* find_menu_item(const MenuTree& tree, int number);

}  // namespace runtime
