/*
 * Turns message requests into what the box shows. Text becomes up to kMessageLines rows in fixed
 * slots, and a single long line is split at blanks into two or three rows. Buttons come either
 * from a bar-separated caption list, numbered by position, or from a bit mask in a fixed order.
 * The standard captions come from the language with a mnemonic "&". These rules carry no state;
 * MessageBoxWindow calls message_captions first (through InstallMessageBox), then splits, arranges
 * and builds the buttons for each request.
 */
#include "dialogs/message_rules.h"

#include <algorithm>

#include "dialogs/text_utilities.h"

namespace dialogs {
namespace {

// Every shown row and button caption is cut to kMaxMessageLine characters.
std::string cut_line(std::string_view line) {
    return std::string(line.substr(0, kMaxMessageLine));
}

// The first blank at or after the 1-based position length / divisor.
std::size_t split_blank(std::string_view line, std::size_t divisor) {
    // For a 100-character line and divisor 2 the position is 50, and the search starts at index
    // 49. npos means no blank was found from there on.
    const std::size_t position = line.size() / divisor;
    return line.find(' ', position == 0 ? 0 : position - 1);
}

std::string button_caption(const LanguageModule& language, LangKey key) {
    // The leading "&" marks the first letter as the mnemonic. The cut to kMaxButtonCaption counts
    // the "&".
    std::string caption(1, '&');
    caption += language.GetLangText(key);
    caption.resize(std::min(caption.size(), kMaxButtonCaption));
    return caption;
}

}  // namespace

MessageCaptions message_captions(const LanguageModule& language) {
    return {button_caption(language, LangKey::BtnOk), button_caption(language, LangKey::BtnYes),
            button_caption(language, LangKey::BtnNo), button_caption(language, LangKey::BtnCancel)};
}

std::vector<std::string> split_message_lines(std::string_view text) {
    std::vector<std::string> lines(1);
    // "|", CR and LF each start a new row, and CR LF counts as one break, so "a|b\r\nc" gives "a",
    // "b" and "c". Empty text gives one empty row. The loop stops once a row past the limit
    // exists, and the resize drops it.
    for (std::size_t i = 0; i < text.size() && lines.size() <= kMessageLines; ++i) {
        const char c = text[i];
        if (c != '|' && c != '\r' && c != '\n') {
            lines.back() += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.emplace_back();
    }
    lines.resize(std::min(lines.size(), kMessageLines));
    return lines;
}

MessageLines arrange_message_lines(const std::vector<std::string>& lines) {
    MessageLines shown;
    if (lines.size() > 1) {
        // Up to three rows start at slot 1, so two rows fill slots 1 and 2. Four or more start at
        // slot 0, and rows past the last slot are dropped.
        const std::size_t first = lines.size() <= 3 ? 1 : 0;
        for (std::size_t i = 0; i < lines.size() && first + i < kMessageLines; ++i)
            shown[first + i] = cut_line(lines[i]);
        return shown;
    }
    const std::string_view line = lines.empty() ? std::string_view{} : lines.front();
    const std::size_t blank =
        line.size() > kMaxSingleLine ? split_blank(line, line.size() > 160 ? 3 : 2) : line.npos;
    if (blank == line.npos) {
        shown[2] = cut_line(line);
        return shown;
    }
    shown[1] = cut_line(line.substr(0, blank));
    const std::string_view rest = trim_trailing_blanks(line.substr(blank + 1));
    // The rest is split once more near its middle when it is still too long, giving at most three
    // rows in slots 1 to 3.
    const std::size_t second = rest.size() > kMaxSingleLine ? split_blank(rest, 2) : rest.npos;
    if (second == rest.npos) {
        shown[2] = cut_line(rest);
        return shown;
    }
    shown[2] = cut_line(rest.substr(0, second));
    shown[3] = cut_line(trim_trailing_blanks(rest.substr(second + 1)));
    return shown;
}

std::vector<MessageButton> message_buttons(int mask, std::string_view texts,
                                           const MessageCaptions& captions) {
    std::vector<MessageButton> buttons;
    if (!texts.empty()) {
        std::size_t start = 0;
        // Each bar-separated caption becomes a button numbered by position, and a leading "~"
        // disables it. "Save|~Delete|Close" gives results 1, 2 (disabled) and 3.
        while (buttons.size() < kMaxTextButtons) {
            const std::size_t bar = texts.find('|', start);
            std::string_view caption = texts.substr(start, bar - start);
            const bool enabled = caption.empty() || caption.front() != '~';
            if (!enabled) caption.remove_prefix(1);
            buttons.push_back({cut_line(caption), enabled, static_cast<int>(buttons.size() + 1)});
            if (bar == texts.npos) break;
            start = bar + 1;
        }
        return buttons;
    }
    const std::array<MessageButton, 7> table = {{{captions.ok, true, 1},
                                                 {captions.yes, true, 2},
                                                 {captions.no, true, 4},
                                                 {"&Stop", true, 8},
                                                 {"&Try again", true, 16},
                                                 {"&Ignore", true, 32},
                                                 {captions.cancel, true, 64}}};
    // Mask buttons follow the table's fixed order whatever the bit order. A mask with no known bit
    // gets OK alone.
    for (const MessageButton& button : table)
        if (mask & button.result) buttons.push_back(button);
    if (buttons.empty()) buttons.push_back(table.front());
    return buttons;
}

// Picks the enabled button with the requested result, else the first enabled one, else index 0.
std::size_t default_button_index(const std::vector<MessageButton>& buttons, int default_result) {
    const auto chosen = std::find_if(buttons.begin(), buttons.end(), [&](const MessageButton& b) {
        return b.enabled && b.result == default_result;
    });
    if (chosen != buttons.end()) return static_cast<std::size_t>(chosen - buttons.begin());
    const auto enabled = std::find_if(buttons.begin(), buttons.end(),
                                      [](const MessageButton& b) { return b.enabled; });
    return enabled != buttons.end() ? static_cast<std::size_t>(enabled - buttons.begin()) : 0;
}

std::size_t longest_line(const MessageLines& lines) {
    std::size_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, line.size());
    return longest;
}

}  // namespace dialogs
