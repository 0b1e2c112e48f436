// The settings window, opened from the main window: the clock stands still
// and the window counts as busy while it is open; after OK the skin, the
// texts, the board's look and the settings it stores are applied.
#include <QDialog>

#include "app/settings_window_keys.h"
#include "app/window/main_window.h"
#include "board/view/board_widget.h"
#include "dialogs/settings_window.h"

namespace app::window {

void MainWindow::open_settings() {
    const bool clock_ran = board_->clock_running();
    const bool timer_ran = timer_.isActive();
    timer_.stop();
    board_->ClockCommand(board::clock_command::kStop);
    switches_.busy = true;
    const dialogs::SettingsChoice opened =
        read_settings_choice(services_.settings, services_.language.loaded_language(),
                             dialogs::current_skin().image, switches_.mouse_wheel);
    dialogs::SettingsWindow window(
        this, {services_.language, services_.help, *board_, services_.settings}, opened);
    const bool accepted = window.exec() == QDialog::Accepted;
    switches_.busy = false;
    if (accepted) apply_settings(window.choice());
    if (clock_ran) board_->ClockCommand(board::clock_command::kStart);
    if (timer_ran) timer_.start();
}

void MainWindow::apply_settings(const dialogs::SettingsChoice& choice) {
    switches_.mouse_wheel = choice.mouse_wheel;
    write_settings_choice(services_.settings, choice, services_.language);
    services_.language.SelectLanguage(0);  // loads the chosen language when it changed
    apply_skin();
    apply_texts();
    place_controls();  // the board in its new line thickness
    board_widget_->repaint_all();
    update();
}

}  // namespace app::window
