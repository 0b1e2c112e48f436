/*
 * Decides from Qt's platform name alone whether anyone can see windows: offscreen and minimal
 * count as unseen.
 */
#include "runtime/screen_presence.h"

#include <QGuiApplication>

namespace runtime {

bool nobody_sees_the_screen() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

}  // namespace runtime
