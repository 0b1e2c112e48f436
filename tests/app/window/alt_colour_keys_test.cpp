/*
 * Drives AltColourKeys key by key. An Alt+letter that names a mark colour arms it and marks the
 * cell, and the next Alt key becomes a command for that colour. Releasing Alt or pressing a key
 * without Alt disarms it. marked() tells it the colour the cell had, which the command hands back
 * as restore.
 */
#include "app/window/alt_colour_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/key_input.h"

namespace app::window {
namespace {

using board::key::kAltKey;
using board::key::kCtrlKey;
using Kind = AltKeyAction::Kind;

struct Press {
    int code;         // board key code, modifiers added
    Kind kind;        // the action expected
    char letter = 0;  // MarkCell, Command: the colour's letter
    int detail = 0;   // Command: ColourCommand kind; ToggleCandidate: digit
};

// Key codes carry modifiers as added constants, so Alt+R is kAltKey plus 'R', and Ctrl is added on
// top of that.
constexpr int alt(int code) {
    return kAltKey + code;
}

// After one second key the colour is disarmed, so a following Alt+digit toggles a candidate. With
// candidates hidden, D gives nothing and T beeps, yet the colour stays armed for the next key.
TEST(AltColourKeys, LettersArmASecondKeyThatEndsWithAnyOtherKey) {
    const struct {
        const char* name;
        bool candidates;
        std::vector<Press> presses;
        bool release_after_first = false;
    } cases[] = {
        {"Alt+R then H: the row",
         true,
         {{alt('R'), Kind::MarkCell, 'R'}, {alt('H'), Kind::Command, 'R', ColourCommand::Row}}},
        {"Alt+B then 0: unmark blue",
         true,
         {{alt('B'), Kind::MarkCell, 'B'},
          {alt('0'), Kind::Command, 'B', ColourCommand::UnmarkColour}}},
        {"Alt+G then number pad 7",
         true,
         {{alt('G'), Kind::MarkCell, 'G'},
          {alt(board::key::kNumpad0 + 7), Kind::Command, 'G', ColourCommand::Digit}}},
        {"second key once only: then Alt+5 toggles a candidate",
         true,
         {{alt('R'), Kind::MarkCell, 'R'},
          {alt('X'), Kind::Command, 'R', ColourCommand::Box},
          {alt('5'), Kind::ToggleCandidate, 0, 5}}},
        {"Alt released: H is nothing",
         true,
         {{alt('R'), Kind::MarkCell, 'R'}, {alt('H'), Kind::None}},
         true},
        {"a key without Alt disarms",
         true,
         {{alt('R'), Kind::MarkCell, 'R'}, {'5', Kind::None}, {alt('V'), Kind::None}}},
        {"Alt+0 alone shows the candidates again", true, {{alt('0'), Kind::ShowAllCandidates}}},
        {"D and T need candidates: T beeps, the key stays armed",
         false,
         {{alt('L'), Kind::MarkCell, 'L'},
          {alt('D'), Kind::None},
          {alt('T'), Kind::DefaultBeep},
          {alt('V'), Kind::Command, 'L', ColourCommand::Column}}},
        {"with candidates T opens the tips",
         true,
         {{alt('P'), Kind::MarkCell, 'P'}, {alt('T'), Kind::Command, 'P', ColourCommand::Tips}}},
        {"Ctrl+Alt+W clears all", true, {{kCtrlKey + alt('W'), Kind::ClearAllMarks}}},
        {"Ctrl+Alt+R is no colour key", true, {{kCtrlKey + alt('R'), Kind::None}}},
        {"a letter of no colour", true, {{alt('Q'), Kind::None}}},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh object, so no arming carries over between cases. The
        // second argument of key says whether candidates are shown.
        AltColourKeys keys;
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            const Press& press = c.presses[i];
            const AltKeyAction action = keys.key(press.code, c.candidates);
            EXPECT_EQ(action.kind, press.kind) << c.name << " key " << i;
            if (press.letter != 0) {
                ASSERT_NE(action.colour, nullptr) << c.name;
                EXPECT_EQ(action.colour->letter, press.letter) << c.name;
            }
            if (press.kind == Kind::Command) {
                EXPECT_EQ(action.command.kind, press.detail) << c.name;
            }
            if (press.kind == Kind::ToggleCandidate) {
                EXPECT_EQ(action.digit, press.detail) << c.name;
            }
            // Alt is released after the first key and before the second, which is how the release
            // case disarms the armed colour.
            if (i == 0 && c.release_after_first) keys.alt_released();
        }
    }
}

TEST(AltColourKeys, TheSecondKeyGivesBackTheColourTheCellHadBefore) {
    AltColourKeys keys;
    EXPECT_EQ(keys.key(alt('R'), true).kind, Kind::MarkCell);
    keys.marked(65280);  // the cell was lime
    // The armed red colour and digit 3 give a Digit command, and restore returns the value passed
    // to marked().
    const AltKeyAction action = keys.key(alt('3'), true);
    EXPECT_EQ(action.kind, Kind::Command);
    EXPECT_EQ(action.restore, 65280);
    EXPECT_EQ(action.command, (ColourCommand{ColourCommand::Digit, 3}));
}

}  // namespace
}  // namespace app::window
