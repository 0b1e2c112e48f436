/*
 * Builds a QMenu's actions recursively from a parsed menu tree. One MenuStyle is shared by the
 * menu and all its submenus, so labels that mix fonts are drawn by that style. Item actions carry
 * their number as a dynamic property, which menu_item_number reads back from a triggered action.
 */
#include "runtime/menu_builder.h"

#include <QAction>
#include <QMenu>

#include "runtime/menu_style.h"
#include "runtime/text_codec.h"

namespace runtime {
namespace {

// Marks the actions that stand for items, so that other actions never pass
// for an item number.
constexpr char kItemNumberProperty[] = "redizi_menu_item";

QString item_text(const MenuEntry& entry) {
    QString text = from_1252(menu_label_text(entry));
    // Only items show a shortcut; the tab is where the style splits the label from the shortcut
    // text.
    if (entry.kind == MenuEntry::Kind::Item && !entry.shortcut.empty()) {
        text += QLatin1Char('\t') + from_1252(entry.shortcut);
    }
    return text;
}

bool has_other_fonts(const MenuEntry& entry) {
    for (const MenuRun& run : entry.label) {
        if (!run.font_face.empty()) return true;
    }
    return false;
}

std::vector<StyledRun> styled_runs(const MenuEntry& entry) {
    std::vector<StyledRun> runs;
    for (const MenuRun& run : entry.label) {
        runs.push_back({from_1252(run.text), from_1252(run.font_face)});
    }
    return runs;
}

void add_entries(QMenu& menu, const std::vector<MenuEntry>& entries, MenuStyle& style) {
    menu.setStyle(&style);
    for (const MenuEntry& entry : entries) {
        QAction* action = nullptr;
        switch (entry.kind) {
            case MenuEntry::Kind::Separator:
                menu.addSeparator();
                // Skips the font step, since a separator has no action to register runs for.
                continue;
            case MenuEntry::Kind::Submenu: {
                QMenu* submenu = menu.addMenu(item_text(entry));
                // The recursion passes the same style, so the runs of nested items are registered
                // where the nested menus look them up.
                add_entries(*submenu, entry.entries, style);
                action = submenu->menuAction();
                action->setEnabled(!entry.greyed && !entry.entries.empty());
                break;
            }
            case MenuEntry::Kind::Item:
                action = menu.addAction(item_text(entry));
                action->setProperty(kItemNumberProperty, entry.number);
                action->setEnabled(!entry.greyed);
                action->setCheckable(entry.tick != MenuTick::None);
                action->setChecked(entry.tick == MenuTick::On);
                break;
        }
        // Runs are registered only when some run names a face; the style then draws every such
        // label itself.
        if (has_other_fonts(entry)) style.set_runs(action, styled_runs(entry));
    }
}

}  // namespace

void fill_menu(QMenu& menu, const MenuTree& tree, const MenuLook& look) {
    auto* style = new MenuStyle(look.background);
    style->setParent(&menu);
    add_entries(menu, tree.entries, *style);
}

int menu_item_number(const QAction* action) {
    if (action == nullptr) return 0;
    const QVariant number = action->property(kItemNumberProperty);
    // Actions without the property, such as submenu actions, give 0.
    return number.isValid() ? number.toInt() : 0;
}

}  // namespace runtime
