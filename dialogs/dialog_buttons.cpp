/*
 * Creates OK, Cancel and Help as children of the window and a row that pushes them to the right;
 * the row has no parent, so the caller must add it to a layout, which then owns it.
 */
#include "dialogs/dialog_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace dialogs {

DialogButtons make_dialog_buttons(QWidget& window) {
    DialogButtons buttons;
    buttons.ok = new QPushButton(&window);
    buttons.ok->setObjectName(QStringLiteral("?OKBUTTON"));
    buttons.ok->setDefault(true);
    buttons.cancel = new QPushButton(&window);
    buttons.cancel->setObjectName(QStringLiteral("?CANCELBUTTON"));
    buttons.help = new QPushButton(&window);
    buttons.help->setObjectName(QStringLiteral("?BUTTONHELP"));
    buttons.row = new QHBoxLayout;
    buttons.row->addStretch();
    for (QPushButton* button : {buttons.ok, buttons.cancel, buttons.help})
        buttons.row->addWidget(button);
    return buttons;
}

}  // namespace dialogs
