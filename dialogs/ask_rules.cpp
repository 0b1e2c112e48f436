/*
 * Pure rules behind the ask box: the day count, suppression, which buttons the flags show, and
 * which answers are stored.
 */
#include "dialogs/ask_rules.h"

#include <chrono>
#include <ctime>

namespace dialogs {

std::int64_t local_day_number() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The local calendar date, not UTC, decides the day, so the count turns over at local
    // midnight.
    localtime_r(&now, &local);
    const std::chrono::year_month_day date{
        std::chrono::year{local.tm_year + 1900},
        std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
        std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return std::chrono::sys_days{date}.time_since_epoch().count();
}

bool ask_box_suppressed(std::int64_t state, std::int64_t next_day, std::int64_t today, int days) {
    if (state == 0) return false;
    if (days == 0) return true;
    return today < next_day && next_day <= today + days;
}

AskButtons ask_buttons(int flags, bool has_help_page) {
    const auto bit = [flags](int n) { return (flags >> n & 1) != 0; };
    AskButtons buttons;
    buttons.ok = bit(0);
    // Example: flags 6 (bits 1 and 2) give Yes and Cancel, with Yes the default; flags 5 give OK
    // alone, since bit 0 wins over bit 2.
    buttons.yes = !bit(0) && bit(2);
    buttons.cancel = bit(1);
    buttons.no = bit(3);
    buttons.help = !bit(1) && has_help_page && bit(4) && !bit(3);
    buttons.ok_default = buttons.ok;
    // Without Cancel the Yes button stands in OK's place.
    buttons.yes_default = buttons.yes && bit(1);
    return buttons;
}

bool ask_answer_remembered(int result, int days) {
    switch (result) {
        case ask_result::kOk:
        case ask_result::kYes:
        case ask_result::kNo:
            return true;
        case ask_result::kCancel:
            return days > 0;
    }
    // Any other result, such as kNotShown, stores nothing.
    return false;
}

}  // namespace dialogs
