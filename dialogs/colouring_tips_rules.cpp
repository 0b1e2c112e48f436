/*
 * Maps typed characters to digits through a 27-character table and converts between the stored and
 * shown forms. It also reads the stored rule and keeps the form's entry and rule, with the entry
 * disabled under the all-pairs rule.
 */
#include "dialogs/colouring_tips_rules.h"

#include <algorithm>
#include <charconv>

#include "utility/windows_1252.h"

namespace dialogs {

namespace {

constexpr int kRules = 5;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // Only spaces are trimmed; an all-blank text gives an empty view.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

TipCharacters tip_characters(std::string_view symbols) {
    TipCharacters table{};
    for (int d = 1; d <= 9; ++d) {
        const char digit = static_cast<char>('0' + d);
        const auto i = static_cast<std::size_t>(d - 1);
        const char symbol = i < symbols.size() ? symbols[i] : digit;
        table[3 * i] = digit;
        table[3 * i + 1] = utility::upper_1252(symbol);
        // Example: symbols starting "A" make digit 1's entries "1", "A" and "a"; a missing symbol
        // repeats the digit.
        table[3 * i + 2] = utility::lower_1252(symbol);
    }
    return table;
}

std::vector<int> tip_digits(std::string_view text, const TipCharacters& table) {
    std::array<bool, 10> found{};
    for (const char c : text) {
        const auto at = std::ranges::find(table, c);
        // A character found at position 4 belongs to digit 4 / 3 + 1 = 2; repeated characters only
        // set the flag again, so each digit appears once.
        if (at != table.end()) found[static_cast<std::size_t>((at - table.begin()) / 3 + 1)] = true;
    }
    std::vector<int> digits;
    for (int d = 1; d <= 9; ++d)
        if (found[static_cast<std::size_t>(d)]) digits.push_back(d);
    return digits;
}

std::string stored_tips(const std::vector<int>& digits) {
    std::string text;
    for (const int d : digits) {
        text += static_cast<char>('0' + d);
        text += ' ';
    }
    return text;
}

std::string shown_tips(std::string_view stored, bool letter_mode, std::string_view symbols) {
    if (!letter_mode) return std::string(stored);
    // The stored form is read with a digits-only table, so only digits in it count.
    const std::vector<int> digits = tip_digits(stored, tip_characters("123456789"));
    std::string text;
    for (const int d : digits) {
        const auto i = static_cast<std::size_t>(d - 1);
        text += i < symbols.size() ? symbols[i] : static_cast<char>('0' + d);
        text += ' ';
    }
    return text;
}

int stored_rule(std::string_view text) {
    text = trimmed(text);
    int rule = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rule);
    // The whole trimmed text must be a number: " 3 " is rule 3, while "3x" or "0" is rule 1.
    if (error != std::errc{} || end != text.data() + text.size() || rule < 1 || rule > kRules)
        return kTipsRuleAll;
    return rule;
}

TipsForm::TipsForm(std::string entry, int rule)
    : text_(std::move(entry)), rule_(rule >= 1 && rule <= kRules ? rule : kTipsRuleAll) {}

void TipsForm::choose_rule(int rule) {
    if (rule >= 1 && rule <= kRules) rule_ = rule;
}

bool TipsForm::several() const {
    const auto end = text_.find_last_not_of(' ');
    // True when the last non-blank character is at position 1 or later, so "a " counts as one
    // character.
    return end != std::string::npos && end >= 1;
}

std::optional<TipsAnswer> TipsForm::accept(const TipCharacters& table) const {
    if (rule_ == kTipsRulePairsAll) return TipsAnswer{{1, 2, 3, 4, 5, 6, 7, 8, 9}, rule_};
    // Only the first 20 characters of the trimmed entry are read.
    std::vector<int> digits = tip_digits(trimmed(text_).substr(0, 20), table);
    if (digits.empty()) return std::nullopt;
    return TipsAnswer{std::move(digits), rule_};
}

}  // namespace dialogs
