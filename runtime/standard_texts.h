// Qt's own texts in the program's language: the captions of the standard
// buttons of message and button boxes, and the items of the context menu
// every edit field offers.
#pragma once

#include <QString>

namespace runtime {

struct ButtonCaptions {
    QString ok, yes, no, cancel;
};

struct EditMenuTexts {
    QString undo, cut, copy, paste, select_all;
};

// Puts the texts in place of Qt's; windows already open take them at once.
void set_standard_texts(const ButtonCaptions& buttons, const EditMenuTexts& edit_menu);

}  // namespace runtime
