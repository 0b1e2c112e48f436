/*
 * Turns one board key code into an AltKeyAction. An Alt+letter arms a mark colour, the next key
 * held with Alt becomes that colour's command, and other Alt+digits toggle candidates. The armed
 * colour is kept in armed_ between calls. previous_, set by marked() after a MarkCell, is handed
 * back as the Command's restore.
 */
#include "app/window/alt_colour_keys.h"

#include "board/key_input.h"

namespace app::window {

namespace {

using namespace board::key;

// Number pad digits count as the digit row's.
int without_number_pad(int code) {
    // Example: kNumpad0 + 3 becomes k0 + 3, so Alt with the pad's 3 acts like Alt+3.
    return code >= kNumpad0 && code <= kNumpad0 + 9 ? code - kNumpad0 + k0 : code;
}

AltKeyAction action(AltKeyAction::Kind kind, int digit = 0) {
    AltKeyAction result;
    result.kind = kind;
    result.digit = digit;
    return result;
}

}  // namespace

AltKeyAction AltColourKeys::key(int key_code, bool candidates_shown) {
    // The armed colour is taken and cleared before anything else, so every key disarms it, even
    // one that ends in None. Only the candidates check below puts it back.
    const MarkColour* armed = armed_;
    armed_ = nullptr;
    if (key_code == kCtrlKey + kAltKey + 'W') return action(AltKeyAction::ClearAllMarks);
    // Without Alt, or with Ctrl on anything but Ctrl+Alt+W, the key is no Alt shortcut and gives
    // None.
    if ((key_code & kAltKey) == 0 || (key_code & kCtrlKey) != 0) return {};
    const int code = without_number_pad(key_code - kAltKey);

    // An armed colour takes the key before candidate toggling: after Alt+R, Alt+3 gives Command
    // Digit 3, not ToggleCandidate 3.
    if (armed != nullptr)
        if (const auto command = second_key_command(code)) {
            const bool needs_candidates =
                command->kind == ColourCommand::Pairs || command->kind == ColourCommand::Tips;
            if (needs_candidates && !candidates_shown) {
                armed_ = armed;
                return action(command->kind == ColourCommand::Tips ? AltKeyAction::DefaultBeep
                                                                   : AltKeyAction::None);
            }
            AltKeyAction result = action(AltKeyAction::Command);
            result.colour = armed;
            result.command = *command;
            result.restore = previous_;
            return result;
        }
    // A letter with no mark colour falls through to the digit checks and so ends in None.
    if (code >= 'A' && code <= 'Z')
        if (const MarkColour* colour = mark_colour_of_letter(static_cast<char>(code))) {
            armed_ = colour;
            AltKeyAction result = action(AltKeyAction::MarkCell);
            result.colour = colour;
            return result;
        }
    if (code == k0) return action(AltKeyAction::ShowAllCandidates);
    // Only 1-9 get here, because 0 is taken on the line above.
    if (code > k0 && code <= k0 + 9) return action(AltKeyAction::ToggleCandidate, code - k0);
    return {};
}

}  // namespace app::window
