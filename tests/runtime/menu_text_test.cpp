/*
 * Tests parse_menu_text, which splits "|"-separated text into a MenuTree of items, separators and
 * submenus. It numbers items in order of appearance across submenus and keeps their total in
 * item_count. describe prints a tree compactly, so each case compares a single string.
 * Parameterised cases cover well-formed and malformed texts. The remaining tests cover the nesting
 * limit, find_menu_item, menu_label_text, and random texts checked by expect_sound.
 */
#include "runtime/menu_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace runtime {
namespace {

// A tree written compactly: items as number, markers ("~" greyed, "+" ticked,
// "-" empty tick place) and label, runs in another face as [face:text], the
// shortcut after "^"; separators as "-"; submenus as title{…}.
std::string describe(const std::vector<MenuEntry>& entries);

// Submenu titles get no number; tick Off prints "-" after any "~", so "-" alone means a separator
// only at the start of an entry.
std::string describe(const MenuEntry& entry) {
    std::string text;
    if (entry.kind == MenuEntry::Kind::Separator) return "-";
    if (entry.kind == MenuEntry::Kind::Item) text = std::to_string(entry.number) + " ";
    if (entry.greyed) text += "~";
    if (entry.tick == MenuTick::On) text += "+";
    if (entry.tick == MenuTick::Off) text += "-";
    for (const MenuRun& run : entry.label) {
        if (run.font_face.empty()) {
            text += run.text;
        } else {
            text.append("[").append(run.font_face).append(":").append(run.text).append("]");
        }
    }
    if (!entry.shortcut.empty()) text.append(" ^").append(entry.shortcut);
    if (entry.kind == MenuEntry::Kind::Submenu) {
        text.append("{").append(describe(entry.entries)).append("}");
    }
    return text;
}

// Entries are joined by ", ", submenus recursing through describe(entry).
std::string describe(const std::vector<MenuEntry>& entries) {
    std::string text;
    for (const MenuEntry& entry : entries) {
        if (!text.empty()) text += ", ";
        text += describe(entry);
    }
    return text;
}

// One case: the input text and describe's expected output.
struct MenuCase {
    std::string_view text;
    std::string_view tree;
};

class MenuTextCases : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuTextCases, ParsesIntoTheExpectedTree) {
    EXPECT_EQ(describe(parse_menu_text(GetParam().text).entries), GetParam().tree)
        << GetParam().text;
}

// The cases show that a tab starts the shortcut, a lone "-" is a separator, and "+" wins over "-"
// in either order. [FONT] tags match without regard to case. Spaces around items and face names
// are trimmed, touching runs of one face merge, and an empty face gives plain text.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, MenuTextCases,
    ::testing::Values(
        MenuCase{"Open|Save|Close", "1 Open, 2 Save, 3 Close"},
        MenuCase{"Help\tF1|FAQ|-|Updates|-|About", "1 Help ^F1, 2 FAQ, -, 3 Updates, -, 4 About"},
        // The new-puzzle menu: separators and the submenu title take no number.
        MenuCase{"Empty|-|Level 1|Level 2\tF4|-|Original{~Restore|+Mark|-|Edit}",
                 "1 Empty, -, 2 Level 1, 3 Level 2 ^F4, -, Original{4 ~Restore, 5 +Mark, -, 6 "
                 "Edit}"},
        MenuCase{"Save|-|Export{Web|Text}|Last", "1 Save, -, Export{2 Web, 3 Text}, 4 Last"},
        MenuCase{"A{B{C|D}|E}|F", "A{B{1 C, 2 D}, 3 E}, 4 F"},
        MenuCase{"~Grey|+Tick|-Place|~+Both|+-Tick|-+Tick",
                 "1 ~Grey, 2 +Tick, 3 -Place, 4 ~+Both, 5 +Tick, 6 +Tick"},
        MenuCase{"~Export{Web}", "~Export{1 Web}"},
        MenuCase{"Mark\tAlt+R+H|Show %s\tAlt+3", "1 Mark ^Alt+R+H, 2 Show %s ^Alt+3"},
        // The cell menu's value items: a key label, then the symbol in the board's font.
        MenuCase{"1 [FONT=DejaVu Sans]A[FONT]|2 [FONT=DejaVu Sans]B[FONT]\tCtrl",
                 "1 1 [DejaVu Sans:A], 2 2 [DejaVu Sans:B] ^Ctrl"},
        MenuCase{"[FONT=Serif]x[FONT] ...", "1 [Serif:x] ..."},
        MenuCase{"a[font=Mono]b[Font]c[FONT=Serif]d", "1 a[Mono:b]c[Serif:d]"},
        MenuCase{"[FONT=A]x[FONT=B]y[FONT=B]z", "1 [A:x][B:yz]"},
        MenuCase{" [FONT= Mono ]5[FONT] | [FONT=Mono]6[FONT] ", "1 [Mono:5], 2 [Mono:6]"},
        MenuCase{"[FONT=]plain[FONT]", "1 plain"}));

// Empty items vanish, and stray "}" are dropped. Unclosed "{" close at the end. An unclosed [FONT=
// tag stays literal text, and a closing [FONT] with no opening is dropped. Only the first tab
// splits, and markup after it stays in the shortcut. "--" is an Off marker with an empty label.
// Bytes above 0x7F pass through.
INSTANTIATE_TEST_SUITE_P(
    BadInput, MenuTextCases,
    ::testing::Values(MenuCase{"", ""}, MenuCase{"|||", ""}, MenuCase{"  |  - | ", "-"},
                      MenuCase{"A||B|", "1 A, 2 B"},
                      MenuCase{"A}|B}}C", "1 A, 2 B, 3 C"},          // stray "}"
                      MenuCase{"A{B|C{D", "A{1 B, C{2 D}}"},         // left open
                      MenuCase{"A{}|{B}", "A{}, {1 B}"},             // empty title or menu
                      MenuCase{"~|+\tF2", "1 ~, 2 + ^F2"},           // markers only
                      MenuCase{"a[FONT=Mono b", "1 a[FONT=Mono b"},  // unclosed markup
                      MenuCase{"a[FONT]b[FONT", "1 ab[FONT"},        // end without start
                      MenuCase{"x\t[FONT=M]y[FONT]", "1 x ^[FONT=M]y[FONT]"},
                      MenuCase{"a\tb\tc", "1 a ^b\tc"},  // first tab splits
                      MenuCase{"--", "1 -"},             // marker, no label
                      MenuCase{"\x80\xE4|\xFF", "1 \x80\xE4, 2 \xFF"}));

TEST(MenuText, DeepNestingStopsAtTheLimitAndKeepsEveryItem) {
    std::string text;
    // Nests kMaxMenuDepth + 4 titles; the first kMaxMenuDepth become submenus, the rest turn into
    // plain items of the deepest one.
    for (int depth = 0; depth < kMaxMenuDepth + 4; ++depth) {
        text.append("S").append(std::to_string(depth)).append("{");
    }
    text += "Leaf";
    for (int depth = 0; depth < kMaxMenuDepth + 4; ++depth) text += "}";
    text += "|After";
    const MenuTree tree = parse_menu_text(text);

    const std::vector<MenuEntry>* menu = &tree.entries;
    for (int depth = 0; depth < kMaxMenuDepth; ++depth) {
        ASSERT_EQ(menu->front().kind, MenuEntry::Kind::Submenu) << depth;
        menu = &menu->front().entries;
    }
    // The titles past the limit are items of the deepest menu, the leaf after them.
    EXPECT_EQ(describe(*menu), "1 S16, 2 S17, 3 S18, 4 S19, 5 Leaf");
    EXPECT_EQ(describe(tree.entries.back()), "6 After");
    EXPECT_EQ(tree.item_count, 6);
}

TEST(MenuText, FindsItemsByNumberInsideSubmenus) {
    // A is 1, title B gets no number, C is 2, D is 3, E is 4; 0, 5 and -1 lie outside and give
    // null.
    const MenuTree tree = parse_menu_text("A|-|B{C|~D}|E");
    EXPECT_EQ(tree.item_count, 4);
    ASSERT_NE(find_menu_item(tree, 3), nullptr);
    EXPECT_EQ(menu_label_text(*find_menu_item(tree, 3)), "D");
    EXPECT_TRUE(find_menu_item(tree, 3)->greyed);
    EXPECT_EQ(menu_label_text(*find_menu_item(tree, 4)), "E");
    EXPECT_EQ(find_menu_item(tree, 0), nullptr);
    EXPECT_EQ(find_menu_item(tree, 5), nullptr);
    EXPECT_EQ(find_menu_item(tree, -1), nullptr);
}

TEST(MenuText, LabelTextJoinsTheRuns) {
    const MenuTree tree = parse_menu_text("Mark [FONT=Mono]7[FONT] ...\tAlt+R+7");
    EXPECT_EQ(menu_label_text(tree.entries.front()), "Mark 7 ...");
}

// Whatever the text, the items are numbered 1 … count in order of appearance
// and no submenu lies deeper than the limit.
void expect_sound(const std::vector<MenuEntry>& entries, int depth, int& next_number) {
    // A failed ASSERT returns only from this call of the helper; the caller's loop goes on.
    ASSERT_LE(depth, kMaxMenuDepth);
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::Item) {
            EXPECT_EQ(entry.number, next_number++);
        } else {
            EXPECT_EQ(entry.number, 0);
        }
        for (const MenuRun& run : entry.label) EXPECT_FALSE(run.text.empty());
        if (entry.kind == MenuEntry::Kind::Submenu) {
            expect_sound(entry.entries, depth + 1, next_number);
        } else {
            EXPECT_TRUE(entry.entries.empty());
        }
    }
}

TEST(MenuText, RandomTextsAlwaysGiveASoundTree) {
    // The alphabet holds every separator, marker and tag character, and the seed fixes the same
    // 2000 texts on each run.
    constexpr std::string_view kAlphabet = "|{}-~+\t [FONT=]ab";
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 60);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) text += kAlphabet[pick(random)];
        const MenuTree tree = parse_menu_text(text);
        int next_number = 1;
        expect_sound(tree.entries, 0, next_number);
        // item_count must equal the last number handed out.
        EXPECT_EQ(tree.item_count, next_number - 1) << text;
    }
}

}  // namespace
}  // namespace runtime
