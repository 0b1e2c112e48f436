// Temporary program folders and test doubles for the language module's services.
#pragma once

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/language_module.h"
#include "dialogs/language_services.h"

namespace dialogs::testing {

// An empty folder under the system's temporary folder, removed with its contents.
class TempFolder {
  public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("redizi-language-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path write(const std::filesystem::path& relative,
                                std::string_view bytes) const {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    std::string read(const std::filesystem::path& relative) const {
        std::ifstream in(path_ / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::filesystem::path path_;
};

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
        const auto found = values.find(file.filename().string() + "/" + std::string(section) + "/" +
                                       std::string(key));
        return found == values.end() ? std::string(fallback) : found->second;
    }
};

// Reads real profile files: "[Section]" and "key=value" lines, names in any case.
class IniFileProfiles : public ProfileFiles {
  public:
    std::string read_text(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view fallback) const override {
        std::ifstream in(file, std::ios::binary);
        bool in_section = false;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.starts_with('[')) {
                in_section = same_name(line.substr(1, line.find(']') - 1), section);
                continue;
            }
            const std::size_t equals = line.find('=');
            if (in_section && equals != std::string::npos &&
                same_name(line.substr(0, equals), key)) {
                return line.substr(equals + 1);
            }
        }
        return std::string(fallback);
    }

  private:
    static bool same_name(std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](char x, char y) { return std::tolower(x) == std::tolower(y); });
    }
};

class FakeOffline : public OfflineState {
  public:
    bool is_offline = false;
    bool offline() const override { return is_offline; }
};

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
    int loads = 0;

    void language_selected(int number) override { selected.push_back(number); }
    void edit_menu_texts(std::string_view cut, std::string_view copy, std::string_view paste,
                         std::string_view select_all) override {
        edit_texts = {std::string(cut), std::string(copy), std::string(paste),
                      std::string(select_all)};
    }
    void language_loaded() override { ++loads; }
};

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

    LanguageModule make(PrimaryLanguage system = PrimaryLanguage::Other) {
        return LanguageModule(folder.path(), {settings, profiles, offline, system, &listener});
    }
};

}  // namespace dialogs::testing
