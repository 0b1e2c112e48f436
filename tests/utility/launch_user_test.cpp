/*
 * Tests parse_account_id and launch_user_for. From the calls below, launch_user_for takes the
 * effective uid followed by a pkexec uid, a sudo uid and a sudo gid, each of which may be null. It
 * decides whether programs start as this process, as the invoking user, or as nobody known. The
 * ids must be plain decimal numbers.
 */
#include "utility/launch_user.h"

#include <gtest/gtest.h>
#include <pwd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using utility::launch_user_for;
using utility::LaunchAs;

TEST(ParseAccountId, AcceptsOnlyPlainDecimalIdsInRange) {
    EXPECT_EQ(utility::parse_account_id("0"), 0u);
    EXPECT_EQ(utility::parse_account_id("1000"), 1000u);
    // 4294967294 is the largest id accepted; 4294967295 equals (uid_t)-1 and is refused below.
    EXPECT_EQ(utility::parse_account_id("4294967294"), 4294967294u);
    // Empty strings, signs, spaces, exponents, letters, and values past 32 bits are all refused.
    for (const std::string& bad : std::vector<std::string>{"", "-1", "+5", " 5", "5 ", "1e3", "x",
                                                           "4294967295", "99999999999"})
        EXPECT_EQ(utility::parse_account_id(bad), std::nullopt) << bad;
}

TEST(LaunchUser, UnelevatedProcessesStartAsThemselves) {
    // A nonzero effective uid starts as itself, whatever ids are given.
    EXPECT_EQ(launch_user_for(1000, nullptr, nullptr, nullptr).as, LaunchAs::self);
    EXPECT_EQ(launch_user_for(1000, "0", "0", "0").as, LaunchAs::self);
}

TEST(LaunchUser, RootStartsNothingOnBehalfOfAnUnknownUser) {
    EXPECT_EQ(launch_user_for(0, nullptr, nullptr, nullptr).as, LaunchAs::unknown);
    EXPECT_EQ(launch_user_for(0, nullptr, "abc", "0").as, LaunchAs::unknown);
    // An empty pkexec id gives unknown even when the sudo ids are valid; the code does not fall
    // back to them.
    EXPECT_EQ(launch_user_for(0, "", "1000", "1000").as, LaunchAs::unknown);
    // pkexec names no group: without an account entry the group is unknown.
    EXPECT_EQ(launch_user_for(0, "3999999999", nullptr, nullptr).as, LaunchAs::unknown);
    // A sudo uid without a sudo gid is unknown too.
    EXPECT_EQ(launch_user_for(0, nullptr, "3999999999", nullptr).as, LaunchAs::unknown);
}

TEST(LaunchUser, RootElevatedByRootStartsAsRoot) {
    // Sudo ids of 0 mean root was elevated by root, so programs start as this process.
    EXPECT_EQ(launch_user_for(0, nullptr, "0", "0").as, LaunchAs::self);
}

TEST(LaunchUser, SudoNamesUserAndGroup) {
    const utility::LaunchUser user = launch_user_for(0, nullptr, "3999999999", "3999999998");
    ASSERT_EQ(user.as, LaunchAs::invoking_user);
    EXPECT_EQ(user.account.uid, 3999999999u);
    EXPECT_EQ(user.account.gid, 3999999998u);
    // Ids without an account entry give the uid and gid but no name and no groups.
    EXPECT_TRUE(user.account.name.empty());
    EXPECT_TRUE(user.account.groups.empty());
}

TEST(LaunchUser, AccountEntryGivesNameHomeAndGroups) {
    const passwd* entry = ::getpwnam("nobody");
    if (entry == nullptr) GTEST_SKIP() << "no account 'nobody' on this machine";
    const std::string uid = std::to_string(entry->pw_uid);
    const std::string home = entry->pw_dir;
    const gid_t gid = entry->pw_gid;
    // pkexec wins over a stale sudo id.
    const utility::LaunchUser user = launch_user_for(0, uid.c_str(), "1", "1");
    ASSERT_EQ(user.as, LaunchAs::invoking_user);
    EXPECT_EQ(user.account.uid, std::stoul(uid));
    EXPECT_EQ(user.account.gid, gid);
    EXPECT_EQ(user.account.name, "nobody");
    EXPECT_EQ(user.account.home, home);
    // The account's primary group is among the groups listed.
    EXPECT_NE(std::find(user.account.groups.begin(), user.account.groups.end(), gid),
              user.account.groups.end());
}

}  // namespace
