/*
 * Reports whether the application's style is anything other than Qt's classic Windows style.
 */
#include "runtime/desktop_style.h"

#include <QApplication>
#include <QStyle>

namespace runtime {

bool desktop_style_active() {
    return QApplication::style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) !=
           0;
}

}  // namespace runtime
