/*
 * Tests for the fixed control table, which control_spec indexes by control number from 1. The
 * tests check that labels and non-empty keys are unique and that the table holds 57 controls. They
 * also check selected numbers against their labels and keys, and check that Ctrl-letter tooltips
 * agree with their keys. Finally they check which controls take a right click and that the twelve
 * mark colours line up with the colour buttons.
 */
#include "app/window/control_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace app::window {
namespace {

TEST(ControlList, LabelsAndKeysAreUnique) {
    std::set<std::string_view> labels;
    std::set<std::string_view> keys;
    for (const ControlSpec& spec : control_list()) {
        EXPECT_TRUE(labels.insert(spec.label).second) << spec.label;
        // Many controls have no key, so the empty string is skipped; otherwise the second such
        // control would fail the uniqueness check.
        if (!spec.key.empty()) {
            EXPECT_TRUE(keys.insert(spec.key).second) << spec.key;
        }
    }
    // Every insert above succeeded, so 57 distinct labels means 57 table entries.
    EXPECT_EQ(labels.size(), 57u);
}

TEST(ControlList, NumbersAddressTheControlsMenusAndMessagesUse) {
    struct Case {
        int number;
        std::string_view label;
        std::string_view key;
    };
    const Case cases[] = {
        {1, "?BUTTONREFRESH", "F5"},   {2, "?BUTTONGENERATE", "F4"},
        {11, "?SHOWTIP", "Ctrl+I"},    {14, "?BUTTONCR0", ""},
        {23, "?BUTTONCR9", ""},        {28, "?BUTTONCR", ""},
        {35, "?BUTTONCP", ""},         {37, "?OKBUTTON", "Ctrl+Return"},
        {39, "?LOC:PROGRESS", ""},     {44, "?BUTTONMENUHELP", "F9"},
        {45, "?BUTTONCOPY", "Ctrl+C"}, {46, "?BUTTONPASTE", "Ctrl+V"},
        {49, "?BUTTONINFO", "F3"},     {51, "?BUTTONNEW", "Ctrl+N"},
        {55, "?TIMEUSED", ""},         {56, "?CLOSEBUTTON", "Alt+F4"},
        {57, "?STRINGINFO", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(control_spec(c.number).label, c.label) << c.number;
        EXPECT_EQ(control_spec(c.number).key, c.key) << c.number;
    }
    EXPECT_EQ(control_spec(control::kProgress).label, "?LOC:PROGRESS");
    // kFirstHideable resolves to number 28, the "?BUTTONCR" entry in the table above.
    EXPECT_EQ(control_spec(control::kFirstHideable).label, "?BUTTONCR");
}

TEST(ControlList, CommandButtonTooltipsNameTheirShortcut) {
    for (const ControlSpec& spec : control_list()) {
        // Only for CtrlLetter tooltips does shortcut hold the bare letter. Other controls keep
        // padded text such as "   F3", as the checks below show.
        if (spec.tip != TipShortcut::CtrlLetter) continue;
        // The tooltip's letter is the key's letter.
        EXPECT_EQ(spec.key, "Ctrl+" + std::string(spec.shortcut)) << spec.label;
    }
    EXPECT_EQ(control_spec(control::kInfo).shortcut, "   F3");
    EXPECT_EQ(control_spec(control::kClose).shortcut, "   Alt+F4");
}

TEST(ControlList, RightClicksAreCommandsOnlyWhereTheTableGivesOne) {
    // Eighteen controls take a right click: these six plus 24 to 35. Every other number up to
    // kCount must report false.
    std::set<int> with_right_click = {13, 45, 49, 50, 51, 54};
    for (int number = 24; number <= 35; ++number) with_right_click.insert(number);
    for (int number = 1; number <= control::kCount; ++number)
        EXPECT_EQ(has_right_click(number), with_right_click.contains(number)) << number;
}

TEST(ControlList, MarkColoursFollowTheColourButtons) {
    const auto colours = mark_colours();
    ASSERT_EQ(colours.size(), 12u);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // The colours are numbered consecutively from kColourWhite, in the same order as the
        // buttons.
        EXPECT_EQ(colours[i].number, control::kColourWhite + static_cast<int>(i));
        // "?BUTTONC" & letter
        EXPECT_EQ(control_spec(colours[i].number).label.back(), colours[i].letter);
    }
    EXPECT_EQ(colours[0].red + colours[0].green + colours[0].blue, 3 * 255);
    EXPECT_EQ(colours[7].blue, 255);  // blue: 68, 85, 255
    EXPECT_EQ(colours[7].red, 68);
}

}  // namespace
}  // namespace app::window
