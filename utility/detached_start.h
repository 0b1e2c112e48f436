// Starting a program without waiting for it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "utility/launch_user.h"

namespace utility {

struct StartRequest {
    std::filesystem::path program;
    std::vector<std::string> arguments;  // after the program's own name
    // Switch to this account (groups, group, user; HOME, USER and LOGNAME when
    // known) before the program runs.
    std::optional<UserAccount> run_as;
};

// Starts the program in a session of its own and returns once it runs (or has
// failed to): the error of the account switch or of exec, if any. The program
// is not our child, so it never lingers as a zombie and outlives us freely.
std::error_code start_detached(const StartRequest& request);

}  // namespace utility
