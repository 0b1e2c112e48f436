// The About window: the program's icon, name and version, the languages (a
// choice here works as in the language menu), a link to the program's page,
// and the button that makes a portable copy.
#pragma once

#include <QDialog>

#include "dialogs/help_links.h"
#include "dialogs/language_module.h"

namespace app::window {

class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    AboutWindow(QWidget* parent, const dialogs::LanguageModule& language,
                const dialogs::HelpLinks& help);

  signals:
    void language_chosen(int language_number);
    // The copy button: make a portable copy of the program.
    void copy_requested();
};

}  // namespace app::window
