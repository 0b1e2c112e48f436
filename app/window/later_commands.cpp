#include "app/window/later_commands.h"

#include <QMessageBox>

#include "app/headless_board_view.h"
#include "runtime/beep.h"
#include "runtime/screen_presence.h"
#include "runtime/text_codec.h"

namespace app::window {

void later_command(int, bool) {
    runtime::beep(runtime::Beep::Error);
}

void later_key(int) {
    runtime::beep(runtime::Beep::Error);
}

void later_message_box(QWidget* parent, std::string_view text_1252) {
    if (runtime::nobody_sees_the_screen()) {
        print_message(stderr, text_1252);
        return;
    }
    QMessageBox::information(parent, QStringLiteral("ReDiZi"),
                             runtime::from_1252(text_1252).replace(QStringLiteral("\r\n"), "\n"));
}

void later_run_program() {
    runtime::beep(runtime::Beep::Error);
}

}  // namespace app::window
