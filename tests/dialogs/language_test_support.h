// Temporary program folders and test doubles for the language module's services.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/language_module.h"
#include "dialogs/language_services.h"
#include "tests/support/temp_folder.h"
#include "utility/profile.h"

namespace dialogs::testing {

using TempFolder = ::test_support::TempFolder;

// Settings double: each value is stored under "Section/Key", and read_text returns the fallback
// for any key not set.
class FakeSettings : public TextSettings {
  public:
    std::map<std::string, std::string> values;  // "Section/Key" -> value

    std::string read_text(std::string_view section, std::string_view key,
                          std::string_view fallback) const override {
        const auto found = values.find(std::string(section) + "/" + std::string(key));
        return found == values.end() ? std::string(fallback) : found->second;
    }
};

// Profile files by file name (no folder): "Web.exp/Options/Name" -> value.
class FakeProfiles : public ProfileFiles {
  public:
    std::map<std::string, std::string> values;

    std::string read_text(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view fallback) const override {
        // Only the file name is used, so a profile file in any folder is found by the same key.
        const auto found = values.find(file.filename().string() + "/" + std::string(section) + "/" +
                                       std::string(key));
        return found == values.end() ? std::string(fallback) : found->second;
    }
};

// Reads real profile files through the program's INI service.
class IniFileProfiles : public ProfileFiles {
  public:
    std::string read_text(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view fallback) const override {
        // An entry missing from the INI file yields the fallback.
        return utility::Profile(file).find(section, key).value_or(std::string(fallback));
    }
};

// Tests switch is_offline after building the module to change what the help menu offers.
class FakeOffline : public OfflineState {
  public:
    bool is_offline = false;
    bool offline() const override { return is_offline; }
};

// Keeps only the last text, tooltip and icon it was given.
class RecordingControl : public TextControl {
  public:
    std::string text, tooltip, icon;
    void set_text(std::string_view value) override { text = value; }
    void set_tooltip(std::string_view value) override { tooltip = value; }
    void set_icon(std::string_view value) override { icon = value; }
};

class RecordingListener : public LanguageListener {
  public:
    std::vector<int> selected;
    std::vector<std::string> edit_texts;  // the four texts of the last call
    // Counts language_loaded calls. A reload of an already loaded language also counts.
    int loads = 0;

    void language_selected(int number) override { selected.push_back(number); }
    void edit_menu_texts(std::string_view cut, std::string_view copy, std::string_view paste,
                         std::string_view select_all) override {
        edit_texts = {std::string(cut), std::string(copy), std::string(paste),
                      std::string(select_all)};
    }
    void language_loaded() override { ++loads; }
};

// Records pages and files it is asked to open instead of opening them.
class RecordingOpener : public PageOpener {
  public:
    std::vector<std::string> addresses;
    std::vector<std::filesystem::path> files;
    void open_address(std::string_view address) override { addresses.emplace_back(address); }
    void open_file(const std::filesystem::path& file) override { files.push_back(file); }
};

// A program folder with the module's services as doubles.
struct LanguageHarness {
    TempFolder folder;
    FakeSettings settings;
    FakeProfiles profiles;
    FakeOffline offline;
    RecordingListener listener;

    // The module gets this harness's doubles, so changes a test makes to them later (settings
    // values, the offline flag, profile values) are seen by the module.
    LanguageModule make(PrimaryLanguage system = PrimaryLanguage::Other) {
        return LanguageModule(folder.path(), {settings, profiles, offline, system, &listener});
    }
};

}  // namespace dialogs::testing
