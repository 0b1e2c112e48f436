#include "runtime/beep.h"

#include <QApplication>
#include <utility>

namespace runtime {
namespace {

std::function<void(Beep)>& listener() {
    static std::function<void(Beep)> instance;
    return instance;
}

}  // namespace

void beep(Beep kind) {
    if (listener()) {
        listener()(kind);
        return;
    }
    // Both kinds sound alike on desktops that offer only one bell.
    QApplication::beep();
}

void set_beep_listener(std::function<void(Beep)> new_listener) {
    listener() = std::move(new_listener);
}

}  // namespace runtime
