// The Alt shortcuts of the board: Alt+letter marks the selected cell in the
// letter's colour and arms a second key (H, V, X, D, 0, 1-9, T) that, with
// Alt still held, first gives the cell its previous colour back and then
// applies that colour's command; Alt+digit without a letter before toggles a
// candidate (Alt+0 shows them all again); Ctrl+Alt+W clears every mark.
// D and T need the candidates shown: without them they do nothing (T beeps)
// and leave the second key armed. Releasing Alt, or any other key, disarms it.
#pragma once

#include <cstdint>

#include "app/window/colour_menu.h"

namespace app::window {

struct AltKeyAction {
    enum Kind {
        None,
        DefaultBeep,
        MarkCell,
        Command,
        ToggleCandidate,
        ShowAllCandidates,
        ClearAllMarks
    };
    Kind kind = None;
    const MarkColour* colour = nullptr;  // MarkCell, Command
    ColourCommand command;               // Command
    std::int32_t restore = 0;            // Command: the cell's colour before the Alt+letter
    int digit = 0;                       // ToggleCandidate
};

class AltColourKeys {
  public:
    // The action of a board key code (kAltKey and kCtrlKey added).
    AltKeyAction key(int key_code, bool candidates_shown);
    // After MarkCell: the colour the cell had, given back by a second key.
    void marked(std::int32_t previous) { previous_ = previous; }
    void alt_released() { armed_ = nullptr; }
    bool armed() const { return armed_ != nullptr; }

  private:
    const MarkColour* armed_ = nullptr;
    std::int32_t previous_ = 0;
};

}  // namespace app::window
