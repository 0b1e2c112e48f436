// The settings the settings window shows and stores: read when it opens
// (with the corrections it writes back) and written after OK.
#pragma once

#include <string_view>

#include "dialogs/language_module.h"
#include "dialogs/settings_choice.h"
#include "utility/profile.h"

namespace app {

// The program's language, skin and mouse-wheel mode come from the caller;
// the rest from the settings file. SetPuzzleCaption other than on or off is
// written back as "Off", ShowFilename other than on or off as "On",
// MaxPrintPages outside 1-100 as 1.
dialogs::SettingsChoice read_settings_choice(utility::Profile& settings, int language,
                                             std::string_view background, int mouse_wheel);

// Whether ShowFilename reads as on for the settings window: "on", "1", "yes",
// "true" on, "off" and "0" off (any case), anything else on.
bool show_filename_choice(std::string_view value);

// CurLanguage, MouseWheel, Background, LineThickness, SetPuzzleCaption,
// ShowFilename ("On"/"Off") and MaxPrintPages when within 1-100.
void write_settings_choice(utility::Profile& settings, const dialogs::SettingsChoice& choice,
                           const dialogs::LanguageModule& language);

}  // namespace app
