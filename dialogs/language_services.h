// What the language module and the help links need from the rest of the
// program. The application wires the real services; tests pass doubles.
// All texts are Windows-1252 bytes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dialogs {

// The program's settings file, read by section and key.
class TextSettings {
  public:
    virtual ~TextSettings() = default;
    virtual std::string read_text(std::string_view section, std::string_view key,
                                  std::string_view fallback) const = 0;
};

// Any other profile (INI syntax) file, such as an export template's ".exp".
class ProfileFiles {
  public:
    virtual ~ProfileFiles() = default;
    virtual std::string read_text(const std::filesystem::path& file, std::string_view section,
                                  std::string_view key, std::string_view fallback) const = 0;
};

class OfflineState {
  public:
    virtual ~OfflineState() = default;
    virtual bool offline() const = 0;
};

// A control of a window whose texts come from the language module.
class TextControl {
  public:
    virtual ~TextControl() = default;
    virtual void set_text(std::string_view text) = 0;
    virtual void set_tooltip(std::string_view text) = 0;
    virtual void set_icon(std::string_view image_name) = 0;
};

// Told about every language change: the edit-field context menu and the
// message box captions follow the language.
class LanguageListener {
  public:
    virtual ~LanguageListener() = default;
    virtual void language_selected(int language_number) = 0;
    virtual void edit_menu_texts(std::string_view cut, std::string_view copy,
                                 std::string_view paste, std::string_view select_all) = 0;
    virtual void language_loaded() = 0;
};

// The main window, which the user may keep on top of all others.
class TopMostWindow {
  public:
    virtual ~TopMostWindow() = default;
    // Leaves the top-most order when it is in it, so that a page opened now
    // comes to the front; the window enters it again when next activated.
    virtual void leave_top_most() = 0;
};

// The platform's "open" operation: the default browser or file handler.
class PageOpener {
  public:
    virtual ~PageOpener() = default;
    virtual void open_address(std::string_view address) = 0;
    virtual void open_file(const std::filesystem::path& file) = 0;
};

}  // namespace dialogs
