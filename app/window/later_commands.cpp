#include "app/window/later_commands.h"

#include "runtime/beep.h"
#include "runtime/message_hook.h"

namespace app::window {

void later_command(int, bool) {
    runtime::beep(runtime::Beep::Error);
}

void later_key(int) {
    runtime::beep(runtime::Beep::Error);
}

void later_message_box(QWidget* parent, std::string_view text_1252) {
    runtime::MessageRequest request;
    request.text = text_1252;
    request.icon = runtime::MessageIcon::Information;
    request.parent = parent;
    runtime::message(request);
}

void later_run_program() {
    runtime::beep(runtime::Beep::Error);
}

}  // namespace app::window
