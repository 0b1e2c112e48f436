// Turns a parsed menu text into a QMenu.
#pragma once

#include <QColor>

#include "runtime/menu_text.h"

class QAction;
class QMenu;

namespace runtime {

struct MenuLook {
    QColor background;  // invalid: the style's own menu background
};

// Adds the entries of `tree` to the empty `menu`: greyed items disabled,
// ticks as checkable actions, the shortcut text after a tab, runs in other
// fonts through the menu's own style (owned by `menu`). Submenus are children
// of `menu`; an empty submenu is shown greyed.
void fill_menu(QMenu& menu, const MenuTree& tree, const MenuLook& look = {});

// The item number an action of a filled menu stands for; 0 for any other.
int menu_item_number(const QAction* action);

}  // namespace runtime
