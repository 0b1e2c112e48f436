// Names the program is known by on disk and to other programs.
#pragma once

#include <string_view>

namespace app {

inline constexpr std::string_view kProgramBaseName = "ReDiZi";
// The installed menu entry's name without ".desktop": the desktop matches the
// window to its entry and icon by it.
inline constexpr std::string_view kDesktopEntryName = "org.example.redizi";
inline constexpr std::string_view kConfigurationFileName = "ReDiZi.cfg";
inline constexpr std::string_view kSettingsFileName = "ReDiZi.ini";
// Folders that ship beside the program.
inline constexpr std::string_view kTemplateFolderName = "TEMPLATE";
inline constexpr std::string_view kHelpFolderName = "Help";
inline constexpr std::string_view kWorkingPuzzleName = "default.sdk_";
inline constexpr std::string_view kInstanceLockName = "REDIZI (ReDiZi-Quorbel) 1.10.9";
// Below the per-user data and documents folders.
inline constexpr std::string_view kVendorFolder = "ZEVO";
inline constexpr std::string_view kProgramFolderName = "ReDiZi";

}  // namespace app
