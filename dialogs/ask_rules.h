// The ask box's rules: when a question the user switched off stays hidden,
// which buttons the flags show, and which answers are remembered.
#pragma once

#include <cstdint>

namespace dialogs {

// AskBox results.
namespace ask_result {
inline constexpr int kNotShown = 0, kOk = 1, kCancel = 2, kYes = 3, kNo = 4;
}

// Local calendar days since 1 January 1970.
std::int64_t local_day_number();

// With the check box's stored state non-zero: hidden for good when `days` is
// 0, else while today < next_day <= today + days (a stored day beyond that,
// after the clock went back, shows the box).
bool ask_box_suppressed(std::int64_t state, std::int64_t next_day, std::int64_t today, int days);

struct AskButtons {
    bool ok = false, yes = false, no = false, cancel = false, help = false;
    bool ok_default = false, yes_default = false;
    bool operator==(const AskButtons&) const = default;
};

// Bit 0 OK, else bit 2 Yes; bit 1 Cancel, else Yes and No take OK's and
// Cancel's places and Help shows for a help page with bit 4 but not bit 3;
// bit 3 No. A Yes in OK's place is no default.
AskButtons ask_buttons(int flags, bool has_help_page);

// Whether the answer stores the check box and the next day: Yes, No, OK, and
// Cancel when the box counts days.
bool ask_answer_remembered(int result, int days);

}  // namespace dialogs
