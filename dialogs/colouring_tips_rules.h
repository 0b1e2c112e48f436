// The rules of the colouring-tips window without its controls: which typed
// characters stand for which digits, how the last choice is stored and shown,
// and how the all-pairs rule puts the typed text aside.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

inline constexpr int kTipsRuleAll = 1;
inline constexpr int kTipsRuleAny = 2;
inline constexpr int kTipsRulePairsAll = 4;
inline constexpr std::size_t kTipsEntryLength = 19;

// For each digit d: the digit, then the upper- and the lower-case form of the
// board's symbol for d. Position p (from 0) stands for digit p / 3 + 1.
using TipCharacters = std::array<char, 27>;

// `symbols`: the board's nine symbols in digit order (the digits themselves in
// digit mode); missing ones count as the digit.
TipCharacters tip_characters(std::string_view symbols);

// The distinct digits the characters stand for, in ascending order;
// characters outside the table are ignored.
std::vector<int> tip_digits(std::string_view text, const TipCharacters& table);

// Each digit followed by a blank: the stored form, "1 3 5 ".
std::string stored_tips(const std::vector<int>& digits);

// The entry's text when the window opens from the stored form: in letter mode
// the digits it holds as the symbols, ascending, each followed by a blank.
std::string shown_tips(std::string_view stored, bool letter_mode, std::string_view symbols);

// The stored rule; anything but 1-5 is rule 1.
int stored_rule(std::string_view text);

struct TipsAnswer {
    std::vector<int> digits;  // ascending
    int rule;
};

// The entry and the rule while the window is open. Under the all-pairs rule
// the entry is disabled and empty; its text waits aside until another rule
// is chosen.
class TipsForm {
  public:
    TipsForm(std::string entry, int rule);

    // Typing reaches only an enabled entry.
    void type(std::string text) {
        if (entry_enabled()) text_ = std::move(text);
    }
    void choose_rule(int rule);
    // The typed text rewritten (new symbols), shown or put aside.
    void retype(std::string text) { text_ = std::move(text); }
    // The typed text, also while it is put aside.
    const std::string& text() const { return text_; }

    std::string_view entry() const { return entry_enabled() ? std::string_view(text_) : ""; }
    bool entry_enabled() const { return rule_ != kTipsRulePairsAll; }
    int rule() const { return rule_; }
    // Plural radio texts and the any-of rule enabled: more than one character
    // (trailing blanks not counted) in the entry or the text put aside.
    bool several() const;

    // OK: all nine digits under the all-pairs rule, else the digits the
    // entry stands for; nothing when it stands for none.
    std::optional<TipsAnswer> accept(const TipCharacters& table) const;

  private:
    std::string text_;  // the typed text, shown or put aside
    int rule_;
};

}  // namespace dialogs
