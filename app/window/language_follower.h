// Keeps the texts that are not the program's own windows' in the language
// just loaded: the captions of the message boxes' buttons and the items of
// the edit fields' context menu.
#pragma once

#include "dialogs/language_module.h"
#include "runtime/standard_texts.h"

namespace app::window {

class LanguageFollower : public dialogs::LanguageListener {
  public:
    // The module whose texts each load brings; set before its first load.
    void follow(const dialogs::LanguageModule& language) { language_ = &language; }

    // The edit menu's own texts for the language (its base language's).
    void language_selected(int language_number) override;
    // A language file's texts for the edit menu; "Undo" keeps its own.
    void edit_menu_texts(std::string_view cut, std::string_view copy, std::string_view paste,
                         std::string_view select_all) override;
    // The button captions from the loaded texts, for Qt's boxes and the
    // program's own message box.
    void language_loaded() override;

  private:
    const dialogs::LanguageModule* language_ = nullptr;
    runtime::EditMenuTexts edit_menu_;
};

}  // namespace app::window
