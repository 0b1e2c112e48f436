/*
 * Shows menu text as a QMenu and reports the chosen item's number. show_popup_menu parses the
 * text, then either asks the test chooser installed by set_menu_chooser or builds and runs a real
 * menu through fill_menu and menu_item_number. A RightButtonWatch on the menu and its submenus
 * records right-button presses, so the choice can tell how it was made.
 */
#include "runtime/popup_menu.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <utility>

namespace runtime {
namespace {

MenuChooser& chooser() {
    static MenuChooser instance;
    return instance;
}

// Notes a right button pressed on the menu or its submenus while it is open
// (the release of the click that opened the menu does not count).
class RightButtonWatch : public QObject {
  public:
    // findChildren sees only the submenus that exist now, so the menu must be filled before the
    // watch is built.
    explicit RightButtonWatch(QMenu& menu) { watch(menu); }
    bool seen() const { return seen_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            seen_ = true;
        }
        // The filter only observes: every event still passes on.
        return QObject::eventFilter(watched, event);
    }

  private:
    void watch(QMenu& menu) {
        menu.installEventFilter(this);
        for (QMenu* submenu : menu.findChildren<QMenu*>()) submenu->installEventFilter(this);
    }

    bool seen_ = false;
};

MenuChoice checked_choice(const MenuTree& tree, MenuChoice choice) {
    const MenuEntry* item = find_menu_item(tree, choice.item);
    // A chooser's answer meets the same rule as a user's click: a greyed item or an unknown number
    // gives nothing chosen.
    if (item == nullptr || item->greyed) return {};
    return choice;
}

}  // namespace

MenuChoice show_popup_menu(QWidget* parent, std::string_view menu_text_1252, QPoint global_position,
                           const MenuLook& look) {
    const MenuTree tree = parse_menu_text(menu_text_1252);
    // The chooser is asked even for a menu without items.
    if (chooser()) return checked_choice(tree, chooser()(tree));
    if (tree.item_count == 0) return {};

    QMenu menu(parent);
    fill_menu(menu, tree, look);
    RightButtonWatch watch(menu);
    const int item = menu_item_number(menu.exec(global_position));
    if (item == 0) return {};
    // A right button still held when exec returns also marks the choice as made with the right
    // button.
    const bool right_held = (QGuiApplication::mouseButtons() & Qt::RightButton) != 0;
    return {item, watch.seen() || right_held};
}

void set_menu_chooser(MenuChooser new_chooser) {
    chooser() = std::move(new_chooser);
}

}  // namespace runtime
