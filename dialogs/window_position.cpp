/*
 * Saves a window's top-left corner in the profile in dialog units and restores it in pixels
 * through the runtime's unit conversions. Restoring needs both keys to parse as numbers and the
 * point to fall on a present screen, otherwise the window stays where it is.
 */
#include "dialogs/window_position.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "dialogs/text_utilities.h"
#include "runtime/dialog_units.h"

namespace dialogs {

void restore_window_position(QWidget& window, const utility::Profile& settings,
                             std::string_view name) {
    const std::optional<int> x = leading_integer(settings.read_text(name, "XPos"));
    const std::optional<int> y = leading_integer(settings.read_text(name, "YPos"));
    // One missing or unreadable key leaves the window unmoved rather than moving it on one axis
    // only.
    if (!x || !y) return;
    const QPoint place(runtime::units_to_pixels_across(*x), runtime::units_to_pixels_down(*y));
    // A place no screen shows any more (a screen unplugged) is forgotten.
    if (QGuiApplication::screenAt(place + QPoint(8, 8)) == nullptr) return;
    window.move(place);
}

void save_window_position(const QWidget& window, utility::Profile& settings,
                          std::string_view name) {
    const QPoint place = window.pos();
    // Each axis has its own conversion, matching the separate across and down conversions used
    // when restoring.
    settings.write(name, "XPos", std::to_string(runtime::pixels_to_units_across(place.x())));
    settings.write(name, "YPos", std::to_string(runtime::pixels_to_units_down(place.y())));
}

}  // namespace dialogs
