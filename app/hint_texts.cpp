/*
 * Turns the step service's result codes into messages for the information line: the text comes
 * from the language module, along with a colour, a sound and a help page. technique_of maps
 * fifteen step codes to technique keys. hint_message checks for a conflict first, then for a
 * technique, and otherwise reports that no step was found. The singles message and the solve-next
 * menu both use naked_single_name, which trims the naked-single text.
 */
#include "app/hint_texts.h"

#include "board/next_step.h"
#include "dialogs/text_utilities.h"

namespace app {
namespace {

using dialogs::LangKey;

// The technique's key of a step code, or nothing for codes without one.
std::optional<LangKey> technique_of(int code) {
    switch (code) {
        case board::step_code::kNakedSingle:
            return LangKey::naked_single;
        case board::step_code::kHiddenSingle:
            return LangKey::hidden_single;
        case board::step_code::kNakedPairs:
            return LangKey::naked_pairs;
        case board::step_code::kLockedCandidates:
            return LangKey::locked_candidates;
        case board::step_code::kNakedTriples:
            return LangKey::naked_triples;
        case board::step_code::kNakedQuads:
            return LangKey::naked_quads;
        case board::step_code::kHiddenPairs:
            return LangKey::hidden_pairs;
        case board::step_code::kXWing:
            return LangKey::x_wing;
        case board::step_code::kColors:
            return LangKey::colors;
        case board::step_code::kSwordfish:
            return LangKey::swordfish;
        case board::step_code::kJellyfish:
            return LangKey::jellyfish;
        case board::step_code::kMulticolors:
            return LangKey::multicolors;
        case board::step_code::kXYWing:
            return LangKey::xy_wing;
        case board::step_code::kHiddenTriples:
            return LangKey::hidden_triples;
        case board::step_code::kHiddenQuads:
            return LangKey::hidden_quads;
        default:
            // Any other code has no technique, and hint_message falls through to its no-step
            // message.
            return std::nullopt;
    }
}

std::string without_leading_blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Only spaces are trimmed, and a text made of blanks alone becomes empty.
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

}  // namespace

HintMessage hint_message(const dialogs::LanguageModule& language, int code, bool candidates_shown) {
    HintMessage message;
    // The conflict is checked before the technique lookup, so it always shows red with the error
    // sound.
    if (code == board::step_code::kConflict) {
        message.text = language.GetLangText(LangKey::no_solution);
        message.red = true;
        message.sound = Sound::Error;
        return message;
    }
    if (const std::optional<LangKey> technique = technique_of(code)) {
        // The singles name themselves; every other technique excludes.
        message.text =
            code == board::step_code::kNakedSingle || code == board::step_code::kHiddenSingle
                ? language.GetLangText(*technique)
                : language.GetLangText(LangKey::exclude_based_on, {}, *technique);
        // The help page is named after the technique's key, even where the text is the exclusion
        // sentence.
        message.help_context = dialogs::key_name(*technique);
        return message;
    }
    message.no_step = true;
    message.sound = Sound::Default;
    if (candidates_shown) {
        message.text = language.GetLangText(LangKey::no_hint);
        message.help_context = "no_hint";
    } else {
        message.text = language.GetLangText(LangKey::no_hint_candidates);
        message.help_context = "no_candidates";
    }
    return message;
}

HintMessage singles_message(const dialogs::LanguageModule& language, int placed) {
    HintMessage message;
    const std::string name = naked_single_name(language);
    message.help_context = "naked_single";
    if (placed > 0) {
        // With 3 digits placed and the name "Naked single", this reads " 3  Naked single ...".
        message.text.append(" ").append(std::to_string(placed)).append("  ").append(name);
        message.text.append(" ...");
        message.sound = Sound::Default;
    } else {
        // A count of zero or below reports the name with the no-hint text and the error sound.
        message.text.append(" ").append(name).append(" ...  ");
        message.text.append(language.GetLangText(LangKey::no_hint));
        message.sound = Sound::Error;
    }
    return message;
}

std::string naked_single_name(const dialogs::LanguageModule& language) {
    // The name is trimmed here so that the menu entry and the singles message both start at the
    // name itself.
    return without_leading_blanks(language.GetLangText(LangKey::naked_single));
}

std::string solve_next_menu_text(const dialogs::LanguageModule& language) {
    // The naked-singles entry gets the same " ..." ending as the singles message.
    return dialogs::menu_item(language.GetLangText(LangKey::BtnSolveNext)) + "|-|" +
           dialogs::menu_item(naked_single_name(language) + " ...");
}

}  // namespace app
