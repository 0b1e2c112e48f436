// Popup menus opened from buttons (deferred to the next timer tick), the
// language and help menus, help pages, Tell a friend, About and always on top.
#include <QWindow>

#include "app/window/about_window.h"
#include "app/window/later_commands.h"
#include "app/window/main_window.h"
#include "app/window/portable_copy_command.h"
#include "app/window/window_icons.h"
#include "runtime/desktop.h"
#include "runtime/message_hook.h"
#include "runtime/popup_menu.h"
#include "runtime/text_codec.h"

namespace app::window {

namespace {

using dialogs::LangKey;

// Popup menus wait this long on the window timer instead of opening inside the button's own
// handling.
constexpr int kDeferredMenuMilliseconds = 10;

// The help menu's items in their order.
enum HelpItem { kHelpPage = 1, kFaq, kUpdates, kTellAFriend, kAbout };

}  // namespace

// Only one menu can be pending: a second call before the tick replaces the number.
void MainWindow::defer_menu(int number) {
    pending_menu_ = number;
    timer_.start(kDeferredMenuMilliseconds);
}

runtime::MenuLook MainWindow::menu_look() const {
    return popup_menu_look(skin_);
}

// The menu opens under the button's bottom-left corner. A missing or hidden button uses the mouse
// position instead.
QPoint MainWindow::menu_position(int number) const {
    const QWidget* anchor = controls_->widget(number);
    if (anchor == nullptr || !anchor->isVisible()) return QCursor::pos();
    return anchor->mapToGlobal(QPoint(0, anchor->height()));
}

void MainWindow::show_pending_menu(int number) {
    switch (number) {
        case control::kNew:
            show_new_puzzle_menu();
            return;
        case control::kLanguage:
            language_menu();
            return;
        case control::kHelpMenu:
            help_menu();
            return;
        case control::kSolveNext:
            solve_next_menu();
            return;
        case control::kPrint:
            print_menu();
            return;
        default:
            // Other numbers are tried as the file menu, then the colour menu, and only then as a
            // later command.
            if (!file_menu(number) && !colour_menu(number)) later_command(number, false);
            return;
    }
}

void MainWindow::language_menu() {
    const dialogs::LanguageModule& language = services_.language;
    const runtime::MenuChoice choice =
        runtime::show_popup_menu(this, language.LanguageMenuText(language.loaded_language()),
                                 menu_position(control::kLanguage), menu_look());
    if (choice.item > 0) select_language(choice.item);
}

// Loads the language, stores its name as CurLanguage, and clears the help context before the texts
// are applied again.
void MainWindow::select_language(int number) {
    dialogs::LanguageModule& language = services_.language;
    language.SelectLanguage(number);
    services_.settings.write("Options", "CurLanguage", language.CurLanguage(number));
    information_.set_help_context({});
    apply_texts();
}

void MainWindow::help_menu() {
    const runtime::MenuChoice choice = runtime::show_popup_menu(
        this, services_.language.HelpMenuText(), menu_position(control::kHelpMenu), menu_look());
    switch (choice.item) {
        case kHelpPage:
            // The page id comes from the current help context. An empty context gives "help/?id=".
            open_help("help/?id=" + information_.help_context());
            return;
        case kFaq:
            open_help("faq/");
            return;
        case kUpdates:
            open_help({}, true);
            return;
        case kTellAFriend:
            tell_a_friend();
            return;
        case kAbout:
            press(control::kAbout);
            return;
        default:
            return;
    }
}

void MainWindow::open_help(std::string_view page, bool home) {
    services_.help.OpenHelpPage(page, {}, home);
}

void MainWindow::tell_a_friend() {
    const dialogs::LanguageModule& language = services_.language;
    const std::string body = language.GetLangText(LangKey::InfoTellAFriend) + "\n";
    const std::string address =
        runtime::mailto_address(language.GetLangText(LangKey::Caption), body);
    // When no mail program starts, the whole address is shown in a warning.
    if (!runtime::open_address(address))
        runtime::message(this, "No mail program could be started for:\r\n" + address,
                         runtime::MessageIcon::Warning);
}

void MainWindow::show_about() {
    AboutWindow about(this, services_.language, services_.help);
    // The dialog is modal; the lambda holds about by reference, which is valid only while exec
    // runs.
    connect(&about, &AboutWindow::language_chosen, this,
            [this](int number) { select_language(number); });
    connect(&about, &AboutWindow::copy_requested, this,
            [this, &about] { make_portable_copy(&about, services_); });
    about.exec();
}

// Updates the pin check box and its icon first. If the native window already matches, nothing more
// is done. If only the widget matches, as after leave_top_most, only the native flag is changed.
// Otherwise setWindowFlag hides a visible widget in Qt, so it is shown again.
void MainWindow::set_stay_on_top(bool on) {
    stay_on_top_ = on;
    auto* pin = controls_->check_box(control::kStayOnTop);
    pin->setChecked(on);
    pin->setIcon(icon_named(on ? "~PINTOP.ICO" : "~PIN.ICO"));
    QWindow* native = windowHandle();
    if (native != nullptr && native->flags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
    if (native != nullptr && windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) {
        native->setFlag(Qt::WindowStaysOnTopHint, on);  // back after a help page
        return;
    }
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown) show();
}

// stay_on_top_ is left unchanged, so a later set_stay_on_top(true) takes the native-only path.
void MainWindow::leave_top_most() {
    // The native window alone: the widget keeps the setting, and showing it
    // anew would activate it and put it straight back on top.
    if (stay_on_top_ && windowHandle() != nullptr)
        windowHandle()->setFlag(Qt::WindowStaysOnTopHint, false);
}

}  // namespace app::window
