/*
 * Each control or key routed here only gives the error beep; its arguments are ignored.
 */
#include "app/window/later_commands.h"

#include "runtime/beep.h"

namespace app::window {

void later_command(int, bool) {
    runtime::beep(runtime::Beep::Error);
}

void later_key(int) {
    runtime::beep(runtime::Beep::Error);
}

}  // namespace app::window
