/*
 * Decides whether an elevated process should start programs as the user who elevated it. An
 * effective user other than root keeps the process as it is, and otherwise PKEXEC_UID or else
 * SUDO_UID names the user. The password database supplies that user's name, home, default group
 * and supplementary groups. A missing or malformed id, or a user with neither SUDO_GID nor a
 * database entry, yields unknown.
 */
#include "utility/launch_user.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <limits>

namespace utility {

namespace {

struct PasswordEntry {
    gid_t gid = 0;
    std::string name;
    std::string home;
};

std::optional<PasswordEntry> password_entry(uid_t uid) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::nullopt;
    return PasswordEntry{entry.pw_gid, entry.pw_name, entry.pw_dir};
}

// When the array is too small, getgrouplist fails and raises count to the number needed. A failure
// that leaves count no larger than the array is a real lookup failure, answered by the primary
// group alone.
std::vector<gid_t> supplementary_groups(const std::string& name, gid_t gid) {
    int count = 32;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    while (::getgrouplist(name.c_str(), gid, groups.data(), &count) < 0) {
        if (count <= static_cast<int>(groups.size())) return {gid};  // lookup failed
        groups.resize(static_cast<std::size_t>(count));
    }
    groups.resize(static_cast<std::size_t>(count));
    return groups;
}

}  // namespace

std::optional<unsigned> parse_account_id(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // This first-digit check turns away empty text and a leading sign or blank. After it, "12a"
    // fails on stop != end and a number too large for unsigned fails on the error.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // (uid_t)-1 means "no change" to setuid and friends.
    if (error != std::errc{} || stop != end || value == std::numeric_limits<unsigned>::max())
        return std::nullopt;
    return value;
}

LaunchUser launch_user_for(uid_t effective_uid, const char* pkexec_uid, const char* sudo_uid,
                           const char* sudo_gid) {
    if (effective_uid != 0) return {};
    const char* uid_text = pkexec_uid != nullptr ? pkexec_uid : sudo_uid;
    if (uid_text == nullptr) return {LaunchAs::unknown, {}};
    const std::optional<unsigned> uid = parse_account_id(uid_text);
    if (!uid) return {LaunchAs::unknown, {}};
    // Root elevating as root, for example SUDO_UID="0", needs no switch.
    if (*uid == effective_uid) return {};

    UserAccount account;
    account.uid = *uid;
    const std::optional<PasswordEntry> entry = password_entry(account.uid);
    const std::optional<unsigned> given_gid =
        pkexec_uid == nullptr && sudo_gid != nullptr ? parse_account_id(sudo_gid) : std::nullopt;
    if (given_gid)
        account.gid = *given_gid;
    else if (entry)
        account.gid = entry->gid;
    else
        return {LaunchAs::unknown, {}};
    if (entry) {
        account.name = entry->name;
        account.home = entry->home;
        account.groups = supplementary_groups(account.name, account.gid);
    }
    return {LaunchAs::invoking_user, std::move(account)};
}

LaunchUser launch_user() {
    return launch_user_for(::geteuid(), std::getenv("PKEXEC_UID"), std::getenv("SUDO_UID"),
                           std::getenv("SUDO_GID"));
}

}  // namespace utility
