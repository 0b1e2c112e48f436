/*
 * Checks that copy_verified either copies a file byte for byte and returns true, or returns false
 * and leaves no target behind.
 */
#include "app/settings_migration.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace {

using test_support::read_file;
using test_support::TempFolder;
using test_support::write_file;

TEST(CopyVerified, CopiesExactlyOrLeavesNothing) {
    const TempFolder temp;
    const std::filesystem::path& folder = temp.path();
    // The explicit length 9 keeps the embedded NUL, which would otherwise end the string.
    write_file(folder / "a.ini", std::string("bytes\0\xFF\r\n", 9));
    EXPECT_TRUE(app::copy_verified(folder / "a.ini", folder / "b.ini"));
    EXPECT_EQ(read_file(folder / "b.ini"), read_file(folder / "a.ini"));
    EXPECT_FALSE(app::copy_verified(folder / "missing.ini", folder / "c.ini"));
    EXPECT_FALSE(std::filesystem::exists(folder / "c.ini"));
    EXPECT_FALSE(app::copy_verified(folder / "a.ini", folder / "no" / "d.ini"));
}

}  // namespace
