/*
 * Holds the information line's text and help context; show starts a countdown that tick advances,
 * while show_steady keeps the line up until hide.
 */
#include "app/window/information_line.h"

namespace app::window {

void InformationLine::show(std::string_view text, std::string_view help_context) {
    text_ = text;
    if (!help_context.empty()) set_help_context(help_context);
    visible_ = true;
    counting_ = true;
    ticks_ = 0;
}

void InformationLine::show_steady(std::string_view text) {
    text_ = text;
    visible_ = true;
    counting_ = false;
}

void InformationLine::hide() {
    visible_ = false;
    counting_ = false;
    ticks_ = 0;
    help_context_.clear();
}

bool InformationLine::tick() {
    if (!counting_) return false;
    // Ticks 1 to 29 return false; the 30th hides the line.
    if (++ticks_ < kTicksShown) return false;
    hide();
    return true;
}

void InformationLine::set_help_context(std::string_view context) {
    // Keeps at most the first 31 characters.
    help_context_ = context.substr(0, kHelpContextWidth);
}

}  // namespace app::window
