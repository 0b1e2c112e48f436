// The services the language module and the help links need, over the
// settings file, the desktop and the network state.
#pragma once

#include "dialogs/language_services.h"
#include "utility/profile.h"

namespace app::window {

class SettingsTexts : public dialogs::TextSettings {
  public:
    explicit SettingsTexts(const utility::Profile& settings) : settings_(settings) {}
    std::string read_text(std::string_view section, std::string_view key,
                          std::string_view fallback) const override {
        return settings_.read_text(section, key, fallback);
    }

  private:
    const utility::Profile& settings_;
};

class ProfileFileTexts : public dialogs::ProfileFiles {
  public:
    std::string read_text(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view fallback) const override {
        return utility::Profile(file).read_text(section, key, fallback);
    }
};

// Offline when REDIZI_OFFLINE=1, or when no network interface but loopback is up.
class NetworkState : public dialogs::OfflineState {
  public:
    bool offline() const override;
};

// Pages and files go to the desktop's handler.
class DesktopPages : public dialogs::PageOpener {
  public:
    void open_address(std::string_view address) override;
    void open_file(const std::filesystem::path& file) override;
};

}  // namespace app::window
