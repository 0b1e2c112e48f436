// A made-up user for one test: HOME and the XDG folders point into a temporary
// folder, beside a program folder, so that nothing touches the real home.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

namespace test_support {

class UserEnvironment {
  public:
    UserEnvironment() {
        std::filesystem::create_directories(program_folder());
        std::filesystem::create_directories(runtime_folder());
        std::filesystem::create_directories(home());
        set("HOME", home().string());
        set("XDG_DATA_HOME", (home() / ".local" / "share").string());
        set("XDG_CONFIG_HOME", (home() / ".config").string());
        set("XDG_RUNTIME_DIR", runtime_folder().string());
    }
    UserEnvironment(const UserEnvironment&) = delete;
    UserEnvironment& operator=(const UserEnvironment&) = delete;
    ~UserEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

    std::filesystem::path home() const { return root_ / "home"; }
    // Ends in "/", as the program folder always does.
    std::filesystem::path program_folder() const { return root_ / "program" / ""; }
    std::filesystem::path runtime_folder() const { return root_ / "run"; }
    std::filesystem::path data_folder() const {
        return home() / ".local" / "share" / "ZEVO" / "ReDiZi" / "";
    }
    std::filesystem::path documents_folder() const {
        return home() / "Documents" / "ZEVO" / "ReDiZi" / "";
    }

    // Sets a variable for the test's duration.
    void set(const std::string& name, const std::string& value) {
        remember(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void unset(const std::string& name) {
        remember(name);
        ::unsetenv(name.c_str());
    }

  private:
    void remember(const std::string& name) {
        if (saved_.contains(name)) return;
        const char* value = std::getenv(name.c_str());
        saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }

    TempFolder temp_;
    std::filesystem::path root_ = temp_.path();
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace test_support
