// Texts, caption, skin colours and the time display of the main window.
#include <QPalette>
#include <QProgressBar>
#include <cstdio>

#include "app/window/main_window.h"
#include "app/window/window_batch.h"
#include "app/window/window_icons.h"
#include "board/view/board_widget.h"
#include "runtime/text_codec.h"

namespace app::window {

using dialogs::LangKey;

// Puts the translated texts, the skin's colours and the elapsed time onto the main window's
// controls. apply_texts hands the language texts, the OK button's key and the tip settings to the
// controls and the board widget, then refreshes the caption and the minimum size. apply_skin reads
// the Background setting, shares that skin and the skin options with every other window, and
// colours the check boxes, the progress bar and the time display. show_time writes the puzzle's
// time in hundredths as hh:mm:ss, unless a running batch is using that display for its count.
dialogs::SkinOptions skin_options_of(const GlobalSettings& global) {
    return {.font_colour = global.font_colour,
            .show_tips = global.show_tips,
            .list_fill = global.list_fill,
            .list_text = global.list_text,
            .list_selected_fill = global.list_selected_fill,
            .list_selected_text = global.list_selected_text};
}

dialogs::LangKey MainWindow::idle_ok_key() const {
    // In edit mode the idle OK button completes the puzzle; otherwise it solves it.
    return edit_mode() ? LangKey::BtnComplete : LangKey::BtnSolve;
}

dialogs::LangKey MainWindow::ok_key() const {
    // While a job is running the same button cancels it.
    return busy() ? LangKey::BtnCancel : idle_ok_key();
}

void MainWindow::apply_texts() {
    const GlobalSettings& global = services_.global;
    // The tip value is held in hundredths and passed on times ten, so 50 becomes 500.
    controls_->apply_texts(services_.language, ok_key(), global.show_tips,
                           global.tip_hundredths() * 10);
    controls_->check_box(control::kShowTip)->setChecked(puzzle_.SHOWTIP != 0);
    controls_->check_box(control::kStayOnTop)->setChecked(stay_on_top_);
    controls_->check_box(control::kStayOnTop)
        ->setIcon(icon_named(stay_on_top_ ? "~PINTOP.ICO" : "~PIN.ICO"));
    // Only the on state is applied again here; nothing is done when stay_on_top_ is off.
    if (stay_on_top_) set_stay_on_top(true);
    const auto word = [this](LangKey key) {
        // The language texts are converted from Windows-1252 and trimmed before the board shows
        // them.
        return runtime::from_1252(services_.language.GetLangText(key)).trimmed();
    };
    board_widget_->set_cell_words({.row = word(LangKey::MarkRow),
                                   .column = word(LangKey::MarkCol),
                                   .empty = word(LangKey::ItemNewPuzzle),
                                   .given = word(LangKey::ItemOrgPuzzle),
                                   .candidates = word(LangKey::Candidates)});
    update_caption();
    apply_minimum_size();
}

void MainWindow::apply_skin() {
    const std::string background =
        services_.settings.read_text("Settings", "Background", "~blue.gif");
    skin_ = skin_of(background);
    // Every other window paints itself with the program's skin.
    dialogs::set_current_skin(background);
    dialogs::skin_options() = skin_options_of(services_.global);
    const SkinColours colours = skin_colours(skin_);

    QPalette window_palette = palette();
    QColor text = colours.text;
    // A negative font colour keeps the skin's text colour. Otherwise the low byte is red, the next
    // green and the third blue, so 0x00FF0000 gives red 0, green 0, blue 255.
    if (services_.global.font_colour >= 0) {
        const auto value = static_cast<std::uint32_t>(services_.global.font_colour);
        text = QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    }
    window_palette.setColor(QPalette::WindowText, text);
    for (const int number : {control::kShowTip, control::kStayOnTop})
        controls_->widget(number)->setPalette(window_palette);

    QPalette display = palette();
    display.setColor(QPalette::Window, colours.display_background);
    display.setColor(QPalette::Base, colours.display_background);
    display.setColor(QPalette::Highlight, colours.progress_bar);
    // The progress text is white only on a white bar and black on any other bar colour.
    display.setColor(QPalette::WindowText,
                     colours.progress_bar == Qt::white ? Qt::white : Qt::black);
    controls_->progress()->setPalette(display);
    controls_->time_used()->setPalette(display);
    // The information panel goes back to its normal colour, not the batch colour.
    show_information_colours(false);
    update();
}

void MainWindow::show_information_colours(bool batch) {
    QPalette info = palette();
    // Pure yellow marks a batch run; pale yellow is the normal look.
    info.setColor(QPalette::Window, batch ? QColor(255, 255, 0) : QColor(255, 255, 225));
    info.setColor(QPalette::WindowText, Qt::black);
    controls_->string_info()->setPalette(info);
}

void MainWindow::show_time() {
    if (batch_ != nullptr && batch_->active()) return;  // the batch shows its count
    // DWTIME counts hundredths, so 366100 gives 3661 seconds, shown as "01:01:01". Under one
    // second the text stays empty and the display is cleared.
    const std::int64_t seconds = static_cast<std::int64_t>(val_.DWTIME) / 100;
    QString text;
    if (seconds > 0) {
        char buffer[32];
        std::snprintf(
            buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
            static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
        text = QString::fromLatin1(buffer);
    }
    controls_->show_time_text(text);
}

}  // namespace app::window
