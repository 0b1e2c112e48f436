// The popup-menu service: shows a menu described as menu text (see
// menu_text.h for the syntax and the numbering) and tells which item the user
// chose.
#pragma once

#include <QPoint>
#include <functional>
#include <string_view>

#include "runtime/menu_builder.h"
#include "runtime/menu_text.h"

class QWidget;

namespace runtime {

struct MenuChoice {
    int item = 0;               // 1-based item number; 0 when nothing was chosen
    bool right_button = false;  // chosen with the right mouse button, or while it was held

    bool operator==(const MenuChoice&) const = default;
};

// Shows the menu at `global_position` and returns when it has closed. A menu
// without items returns nothing chosen at once.
MenuChoice show_popup_menu(QWidget* parent, std::string_view menu_text_1252, QPoint global_position,
                           const MenuLook& look = {});

// Replaces the user in tests: the chooser gets the parsed menu instead of the
// menu being shown. A choice the user could not make (a greyed item, a number
// that is no item) counts as nothing chosen. An empty function restores the
// real menu.
using MenuChooser = std::function<MenuChoice(const MenuTree&)>;
void set_menu_chooser(MenuChooser chooser);

}  // namespace runtime
