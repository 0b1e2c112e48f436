// The one-line messages of Hint, Solve next step and Fill naked singles: the
// step service's result code turned into the information line's text, its
// colours, sound and help page.
#pragma once

#include <string>

#include "app/solver_job.h"
#include "dialogs/language_module.h"

namespace app {

struct HintMessage {
    std::string text;
    bool red = false;  // the insoluble grid: red, else yellow
    Sound sound = Sound::None;
    std::string help_context;  // empty: general help
    // No step was found: the completion check comes first, and a full board
    // shows nothing.
    bool no_step = false;
};

// The message of a Hint or Solve next step result.
HintMessage hint_message(const dialogs::LanguageModule& language, int code, bool candidates_shown);

// The message of Fill naked singles that placed `placed` digits.
HintMessage singles_message(const dialogs::LanguageModule& language, int placed);

// The naked-single text without its leading blanks, as the menu and the
// singles message show it.
std::string naked_single_name(const dialogs::LanguageModule& language);

// The menu of ?BUTTONSOLVENEXT: solve next step, a separator, fill naked singles.
std::string solve_next_menu_text(const dialogs::LanguageModule& language);

}  // namespace app
