/*
 * Reads a play list from an INI-style file and steps through it. The constructor resolves each
 * numbered entry to an existing, normalized path and finds where the recorded Current path stands
 * among them. It also reads the Buttons restrictions. move_on then advances that position and
 * writes the new Current back through the profile, ending the list past its last entry. current_
 * is 0 without a list, -1 before any entry is in play, and otherwise a 1-based position.
 */
#include "app/play_list.h"

#include <algorithm>
#include <system_error>

#include "app/settings_keys.h"
#include "utility/ascii_case.h"
#include "utility/atomic_file.h"
#include "utility/profile_text.h"

namespace app {

namespace {

constexpr std::string_view kPlayList = "PlayList";
constexpr std::string_view kButtons = "Buttons";
constexpr std::string_view kCurrent = "Current";

std::string lower_case(std::string text) {
    // Only ASCII letters change case.
    std::ranges::transform(text, text.begin(), utility::ascii_lower);
    return text;
}

bool is_one_of(std::string_view value, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [value](std::string_view word) {
        return utility::equal_ignoring_ascii_case(value, word);
    });
}

std::optional<int> mouse_wheel_of(std::string_view value) {
    // Only a single digit from 0 to 3 counts; anything else gives no value.
    if (value.size() == 1 && value[0] >= '0' && value[0] <= '3') return value[0] - '0';
    return std::nullopt;
}

// The file is read once: a long list asks for many keys.
class ListText {
  public:
    explicit ListText(const std::filesystem::path& file) {
        utility::read_whole_file(file, text_, utility::Profile::kMaxBytes);
    }
    std::string read(std::string_view section, std::string_view key) const {
        // A missing key reads as an empty string.
        return utility::profile_lookup(text_, section, key).value_or(std::string());
    }

  private:
    std::string text_;
};

PlayListRestrictions read_restrictions(const ListText& list) {
    const auto restriction = [&list](std::string_view key) {
        return restriction_of(list.read(kButtons, key));
    };
    PlayListRestrictions restrictions;
    restrictions.show_candidates = restriction("ShowCandidates");
    restrictions.hint = restriction("HintButtons");
    restrictions.solve_next = restriction("SolveNext");
    restrictions.suggest = restriction("ItemSuggest");
    restrictions.new_puzzle = restriction("BtnNew");
    restrictions.save = restriction("BtnSave");
    restrictions.open = restriction("BtnOpen");
    restrictions.settings = restriction("BtnSettings");
    restrictions.mouse_wheel = mouse_wheel_of(list.read(kButtons, "MouseWheel"));
    return restrictions;
}

}  // namespace

Restriction restriction_of(std::string_view value) {
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    if (is_one_of(value, {"disable", "d", "1"})) return Restriction::Disable;
    if (is_one_of(value, {"hide", "h", "2"})) return Restriction::Hide;
    return Restriction::None;
}

PlayList::PlayList(const std::filesystem::path& file, const std::filesystem::path& program_folder)
    : file_(file) {
    std::error_code ignored;
    // Without a file the list stays inactive and nothing is written.
    if (!std::filesystem::exists(file, ignored)) return;
    const ListText list(file);
    const int counts = std::min(profile_number(list.read(kPlayList, "Counts")), kMaxEntries);
    // A count of 0 or less leaves no list, and Current is not touched.
    if (counts <= 0) return;
    const std::string current = lower_case(list.read(kPlayList, kCurrent));
    int matched = -1;
    for (int n = 1; n <= counts; ++n) {
        const std::string entry = list.read(kPlayList, std::to_string(n));
        if (entry.empty()) continue;
        std::filesystem::path path(entry);
        // Relative entries are taken from the program folder and normalized, so they compare with
        // the Current that move_on writes.
        if (path.is_relative()) path = program_folder / path;
        const std::string full = path.lexically_normal().string();
        // Skipped entries take no place, so positions can differ from key numbers: with key 1
        // missing and key 2 matching Current, current_ becomes 1.
        if (!std::filesystem::is_regular_file(full, ignored)) continue;
        entries_.push_back(full);
        // Paths are compared without ASCII case; only the first match counts, and no match leaves
        // -1.
        if (matched == -1 && lower_case(full) == current)
            matched = static_cast<int>(entries_.size());
    }
    if (entries_.empty()) {
        file_.write(kPlayList, kCurrent, "");
        return;
    }
    // Restrictions are read only when some entry exists.
    restrictions_ = read_restrictions(list);
    current_ = matched;
}

std::optional<std::string> PlayList::move_on() {
    if (!active()) return std::nullopt;
    // From -1 the first entry comes next.
    const int next = current_ == -1 ? 1 : current_ + 1;
    // Example: with three entries and current_ at 3, next is 4 and the list ends.
    if (next > static_cast<int>(entries_.size())) {
        file_.write(kPlayList, kCurrent, "");
        current_ = 0;
        entries_.clear();
        restrictions_ = {};
        return std::nullopt;
    }
    const std::string& path = entries_[static_cast<std::size_t>(next - 1)];
    file_.write(kPlayList, kCurrent, path);
    current_ = next;
    return path;
}

}  // namespace app
