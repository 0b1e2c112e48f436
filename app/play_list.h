// The administrator's play list: puzzle files handed out one after another,
// and the help buttons hidden or disabled while it runs. It lives in an INI
// file (the configuration file by default), whose `Current` records the
// puzzle in play, so that a restart goes on where the list stood.
//
//   [PlayList]              [Buttons]
//   Counts=3                HintButtons=h      hide, "h" or "2": hidden
//   1=puzzles/first.sdk     BtnNew=d           disable, "d" or "1": disabled
//   2=/srv/second.sdk       MouseWheel=0       "0".."3": the wheel for this run
//   Current=/srv/second.sdk
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utility/profile.h"

namespace app {

enum class Restriction { None, Hide, Disable };

// "disable", "d" or "1": Disable; "hide", "h" or "2": Hide (any case,
// trailing blanks ignored); anything else: None.
Restriction restriction_of(std::string_view value);

// What a running play list takes away, one value per `Buttons` key.
struct PlayListRestrictions {
    Restriction show_candidates = Restriction::None;
    Restriction hint = Restriction::None;
    Restriction solve_next = Restriction::None;
    Restriction suggest = Restriction::None;
    Restriction new_puzzle = Restriction::None;
    Restriction save = Restriction::None;
    Restriction open = Restriction::None;
    Restriction settings = Restriction::None;
    std::optional<int> mouse_wheel;  // 0..3, replacing the MouseWheel setting

    bool operator==(const PlayListRestrictions&) const = default;
};

class PlayList {
  public:
    // A larger `Counts` reads as this many, so a stray value cannot stall the start.
    static constexpr int kMaxEntries = 10000;

    // No play list.
    PlayList() = default;
    // Reads the list from `file`. Entries are taken from the program folder
    // unless absolute, and left out when no file of that name exists; when
    // none is left, `Current` is written empty and there is no play list.
    PlayList(const std::filesystem::path& file, const std::filesystem::path& program_folder);

    bool active() const { return current_ != 0; }
    // 0: no play list; -1: none of the entries is in play yet; else the
    // entry in play, counted from 1.
    int current() const { return current_; }
    const std::vector<std::string>& entries() const { return entries_; }
    // All None without a play list.
    const PlayListRestrictions& restrictions() const { return restrictions_; }

    // The next entry's path, recorded as `Current`. Past the last entry the
    // list ends: `Current` is written empty, the restrictions are cleared and
    // nullopt comes back. Without a play list nothing is written.
    std::optional<std::string> move_on();

  private:
    utility::Profile file_{std::filesystem::path()};
    std::vector<std::string> entries_;
    int current_ = 0;
    PlayListRestrictions restrictions_;
};

}  // namespace app
