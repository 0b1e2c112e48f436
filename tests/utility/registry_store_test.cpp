/*
 * Tests for the registry store, which keeps registry-style keys as sections of an INI hive file.
 * They cover which hive file is used, the App Paths key for a program file, reads that ignore case
 * and stray separators, and writes that change only the affected line or add the key as a new
 * section. REDIZI_REGISTRY is set per test through ScopedVariable and restored afterwards.
 */
#include "utility/registry_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

using test_support::read_file;
using test_support::TempFolder;
using test_support::write_file;
using utility::RegistryStore;

// The full App Paths key for the program file, as a raw string so the backslashes stay literal.
const std::string kEntry = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\ReDiZi.exe)";

// Sets an environment variable for one test and restores it afterwards.
class ScopedVariable {
  public:
    // Saves the previous value, then sets the variable, or removes it when value is null; the
    // destructor restores the old value, or removes the variable if it had none.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    // Holds the caller's pointer, so the name must outlive the object; string literals are used
    // here.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(MachineHive, IsTheConfiguredFileOrTheSystemDefault) {
    {
        ScopedVariable hive("REDIZI_REGISTRY", "/tmp/hive.ini");
        EXPECT_EQ(utility::machine_hive_path(), "/tmp/hive.ini");
    }
    // Both an unset and an empty variable fall back to the system default path.
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        ScopedVariable hive("REDIZI_REGISTRY", unset);
        EXPECT_EQ(utility::machine_hive_path(), "/etc/xdg/ZEVO/registry.ini");
    }
}

TEST(AppPaths, KeyOfAProgramFile) {
    EXPECT_EQ(utility::app_paths_key("ReDiZi.exe"), kEntry);
}

TEST(RegistryStore, KeyPathsAndValueNamesIgnoreCaseAndStraySeparators) {
    TempFolder folder;
    write_file(folder / "hive.ini", "[" + kEntry + "]\n@=/opt/redizi/redizi\nPath=/opt/redizi\n");
    const RegistryStore store(folder / "hive.ini");
    // Leading, trailing and doubled backslashes and any letter case still name the same key; the
    // value name "" reads the default value stored as '@'.
    const std::string odd = R"(\software\\MICROSOFT\Windows\CurrentVersion\app paths\redizi.EXE\)";
    EXPECT_EQ(store.read_value(odd, "PATH"), "/opt/redizi");
    EXPECT_EQ(store.read_value(kEntry, ""), "/opt/redizi/redizi");
    EXPECT_EQ(store.read_value(kEntry, "Other"), std::nullopt);
    EXPECT_EQ(store.read_value(R"(SOFTWARE\Other)", "Path"), std::nullopt);
    // A missing hive file reads as no value rather than an error.
    EXPECT_EQ(RegistryStore(folder / "none.ini").read_value(kEntry, "Path"), std::nullopt);
}

TEST(RegistryStore, WritingAValueKeepsTheRestOfAHandWrittenHive) {
    TempFolder folder;
    const std::string hive =
        "; machine-wide keys\r\n"
        "[SOFTWARE\\Classes\\.sdk]\r\n"
        "@ = ReDiZi.Puzzle\r\n"
        "\r\n"
        "[" +
        kEntry +
        "]\r\n"
        "@=/old/redizi\r\n"
        "Path=/old\r\n"
        "\r\n"
        "[SOFTWARE\\ZEVO]\r\n"
        "Note=\xE6\xF8\xE5";
    write_file(folder / "hive.ini", hive);
    RegistryStore store(folder / "hive.ini");

    // write_value returns an error code, so false means success.
    ASSERT_FALSE(store.write_value(kEntry, "Path", "/opt/redizi"));
    std::string expected = hive;
    // 9 is the length of "Path=/old"; every other byte stays as it was, including the comment, CR
    // LF endings, the '@ = ' spacing and the last line's bytes above 127 with no final break.
    expected.replace(expected.find("Path=/old"), 9, "Path=/opt/redizi");
    EXPECT_EQ(read_file(folder / "hive.ini"), expected);
    EXPECT_EQ(store.read_value(kEntry, "Path"), "/opt/redizi");
}

TEST(RegistryStore, WritingCreatesTheKey) {
    TempFolder folder;
    write_file(folder / "hive.ini", "[SOFTWARE\\ZEVO]\nNote=1\n");
    RegistryStore store(folder / "hive.ini");
    ASSERT_FALSE(store.write_value(kEntry, "Path", "/opt/redizi"));
    // A key not yet in the hive is appended as a new section after the existing text.
    EXPECT_EQ(read_file(folder / "hive.ini"),
              "[SOFTWARE\\ZEVO]\nNote=1\n[" + kEntry + "]\nPath=/opt/redizi\n");
}

}  // namespace
