// Whom a program started on the user's behalf should run as.
//
// Run through sudo or pkexec to write machine-wide files, a helper is root;
// what it starts for the user must run as that user again, or it would leave
// root-owned files in the user's home.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace utility {

struct UserAccount {
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;  // supplementary groups (none when the name is unknown)
    std::string name;           // empty without a password-database entry
    std::string home;           // likewise
};

enum class LaunchAs {
    self,           // not elevated, or elevated by root itself: start as we are
    invoking_user,  // switch to `account` first
    unknown,        // elevated on someone's behalf who cannot be told: do not start
};

struct LaunchUser {
    LaunchAs as = LaunchAs::self;
    UserAccount account;
};

// A user or group id as sudo and pkexec write it: decimal digits only, in range.
std::optional<unsigned> parse_account_id(std::string_view text);

// The decision for a process with effective user `effective_uid` and the given
// variables (nullptr when unset). PKEXEC_UID wins over SUDO_UID; the group is
// SUDO_GID or else the account's own group.
LaunchUser launch_user_for(uid_t effective_uid, const char* pkexec_uid, const char* sudo_uid,
                           const char* sudo_gid);

// The decision for this process and its environment.
LaunchUser launch_user();

}  // namespace utility
