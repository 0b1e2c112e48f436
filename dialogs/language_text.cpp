// GetLangText: the texts by key, with their arguments, and the controls they
// are shown on.
#include <algorithm>
#include <string>

#include "dialogs/language_module.h"
#include "dialogs/text_utilities.h"

namespace dialogs {
namespace {

// Control texts show at most this much of their argument.
constexpr std::size_t kMaxControlArgument = 31;

// Puts the argument in place of the first "%s". When the text has none, the argument is appended
// directly with no blank between, so "Test" with "3" gives "Test3".
std::string with_argument_or_appended(std::string_view text, std::string_view argument) {
    return replace_first_placeholder(text, argument).value_or(std::string(text).append(argument));
}

// A technique key yields an empty text here; only numbers and texts have a printable form.
std::string as_text(const LangValue& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return {};
}

// Any value that is not a number counts as 0, so a text or a key given to a numeric message reads
// as zero.
std::int64_t as_number(const LangValue& value) {
    const auto* number = std::get_if<std::int64_t>(&value);
    return number != nullptr ? *number : 0;
}

// What replaces "%s" in the texts of the keys that take the value argument.
std::optional<std::string> value_argument_text(LangKey key, const LangValue& value) {
    switch (key) {
        case LangKey::ItemShowCandidate:
        case LangKey::ItemExcludeCandidate:
            return as_text(value);
        case LangKey::Completed:
            // The number is in hundredths, and format_hundredths renders it for the completion
            // message.
            return format_hundredths(as_number(value));
        case LangKey::Success:
            // A zero count shows as "< 1", so a result that rounds down never reads as zero.
            return as_number(value) == 0 ? std::string("< 1") : std::to_string(as_number(value));
        case LangKey::Results:
            // Counts up to 100 print as numbers, and anything larger prints as " > 100"; 250 gives
            // " > 100".
            return as_number(value) <= 100 ? std::to_string(as_number(value))
                                           : std::string(" > 100");
        default:
            return std::nullopt;
    }
}

// Takes a key directly, or a number treated as a key index. Only 1 to kKeyCount - 1 are accepted,
// so 0, negative and too-large numbers name no technique.
std::optional<LangKey> technique_key(const LangValue& value) {
    if (const auto* key = std::get_if<LangKey>(&value)) return *key;
    const std::int64_t number = as_number(value);
    if (number <= 0 || number >= static_cast<std::int64_t>(kKeyCount)) return std::nullopt;
    return static_cast<LangKey>(number);
}

// A control shows its argument in place of "%s", or after the text.
std::string control_text(std::string_view text, std::string_view argument) {
    // Only the substituted argument is cut to kMaxControlArgument (31) characters.
    if (auto with_argument =
            replace_first_placeholder(text, argument.substr(0, kMaxControlArgument))) {
        return *std::move(with_argument);
    }
    // With no placeholder the argument follows after a blank. The trim drops that blank when the
    // argument is empty, so "Level" with "" gives "Level".
    const std::string joined = std::string(text).append(" ").append(argument);
    return std::string(trim_trailing_blanks(joined));
}

}  // namespace

// Sets the control's text before the tooltip control, so a caller may pass the same control for
// both.
void LanguageModule::fill_controls(LangKey key, std::string_view text, std::string_view argument,
                                   TextControl* control, TextControl* tooltip_control,
                                   bool plain) const {
    if (control != nullptr) {
        switch (key) {
            // Solve and Complete get a fixed icon and their own tip text, and the argument is
            // ignored for them.
            case LangKey::BtnSolve:
                control->set_text(text);
                control->set_icon("~REDIZI.GIF");
                control->set_tooltip(raw(LangKey::BtnSolveTip));
                break;
            case LangKey::BtnComplete:
                control->set_text(text);
                control->set_icon("~WIZDITTO.GIF");
                control->set_tooltip(raw(LangKey::BtnCompleteTip));
                break;
            case LangKey::BtnTest:
                control->set_text(text);
                // Test and New put the argument into their tooltip, not into the button text.
                control->set_tooltip(with_argument_or_appended(raw(LangKey::BtnTestTip), argument));
                break;
            case LangKey::BtnNew:
                control->set_text(text);
                control->set_tooltip(with_argument_or_appended(raw(LangKey::BtnNewTip), argument));
                break;
            default:
                // The argument goes into the control text only when no separate tooltip control
                // takes it and `plain` is clear. Otherwise the control shows the bare text.
                control->set_text(tooltip_control == nullptr && !plain
                                      ? control_text(text, argument)
                                      : std::string(text));
        }
    }
    if (tooltip_control != nullptr) {
        tooltip_control->set_tooltip(plain ? std::string(text)
                                           : with_argument_or_appended(text, argument));
    }
}

std::string LanguageModule::GetLangText(LangKey key, std::string_view text_argument,
                                        LangValue value_argument, TextControl* control,
                                        TextControl* tooltip_control, bool plain) const {
    // A key with no loaded text returns its lower-case key name and sets no control.
    const auto& loaded = texts_[key_index(key)];
    if (!loaded) return std::string(lower_key_name(key));
    const std::string_view text = *loaded;
    fill_controls(key, text, text_argument, control, tooltip_control, plain);

    // For this key, line breaks become blanks in the returned text. The controls have already been
    // filled with the unchanged text.
    if (key == LangKey::InfoTellAFriend) {
        std::string mail_body(text);
        std::ranges::replace(mail_body, '\r', ' ');
        return mail_body;
    }
    // The control set in fill_controls is overwritten here with the text plus the technique's own
    // text, when the value names a valid technique.
    if (key == LangKey::exclude_based_on) {
        std::string result(text);
        if (const auto technique = technique_key(value_argument)) {
            result.append(" ").append(raw(*technique));
        }
        if (control != nullptr) control->set_text(result);
        return result;
    }
    // The value argument fills only the returned text, while text_argument only reaches the
    // controls. A text without "%s" is returned unchanged here, and nothing is appended.
    if (const auto argument = value_argument_text(key, value_argument)) {
        return replace_first_placeholder(text, *argument).value_or(std::string(text));
    }
    return std::string(text);
}

}  // namespace dialogs
