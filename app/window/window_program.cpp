/*
 * Runs the windowed program: sets up the Qt application, the language module with its text
 * sources, the message box and help links, then builds the main window, opens it and runs the
 * event loop. After the loop ends the message box is removed and the languages are freed, in that
 * order. The result is the loop's status when nonzero, otherwise the window's exit code.
 */
#include "app/window/window_program.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/program_names.h"
#include "app/window/language_follower.h"
#include "app/window/main_window.h"
#include "app/window/program_services.h"
#include "app/window/window_fonts.h"
#include "app/window/window_icons.h"
#include "dialogs/message_box.h"
#include "dialogs/system_language.h"

namespace app::window {

namespace {

// Ends the program after the window's first paint: start-up time measurement.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(std::chrono::steady_clock::time_point started) : started_(started) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the first paint counts; the exit is queued on a zero timer so it runs after the
        // paint event has been handled, and the event itself is passed on unchanged.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                const auto elapsed = std::chrono::steady_clock::now() - started_;
                std::fprintf(stderr, "ReDiZi: window shown after %.1f ms\n",
                             std::chrono::duration<double, std::milli>(elapsed).count());
                QApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::chrono::steady_clock::time_point started_;
    bool seen_ = false;
};

}  // namespace

int run_window_program(int& argc, char** argv, StartedProgram& program,
                       std::chrono::steady_clock::time_point started) {
    QApplication application(argc, argv);
    // Name, desktop entry, icon and font are set before any window exists, so the main window
    // picks them up.
    QApplication::setApplicationName(QStringLiteral("ReDiZi"));
    QApplication::setDesktopFileName(QString::fromLatin1(
        kDesktopEntryName.data(), static_cast<qsizetype>(kDesktopEntryName.size())));
    QApplication::setWindowIcon(program_icon());
    QApplication::setFont(window_font(program.global));

    const SettingsTexts setting_texts(program.settings);
    const ProfileFileTexts profile_texts;
    const NetworkState network;
    LanguageFollower follower;
    dialogs::LanguageModule language(
        program.options.program_folder,
        {setting_texts, profile_texts, network, dialogs::system_primary_language(), &follower},
        // The user's own language files and templates live beside the settings.
        program.location.settings_folder);
    // The follower is handed to the module's constructor before the module exists and learns of
    // the module only here.
    follower.follow(language);
    language.InitLanguages(true);
    language.set_command_line_language(program.options.language);
    language.SelectLanguage(0);
    dialogs::InstallMessageBox(language, false);
    DesktopPages pages;
    dialogs::HelpLinks help(language, network, pages);

    MainWindow window({program.settings, language, help, program.global, program.options,
                       program.location.settings_folder, program.location.documents_folder,
                       program.play_list_file});
    FirstPaint first_paint(started);
    // With REDIZI_QUIT_AFTER_SHOW set, the program prints the time to first paint and exits with
    // status 0.
    if (std::getenv("REDIZI_QUIT_AFTER_SHOW") != nullptr) window.installEventFilter(&first_paint);
    window.open();
    const int status = QApplication::exec();
    dialogs::RemoveMessageBox();
    language.FreeLanguages();
    // A nonzero event loop status wins over the window's exit code.
    return status != 0 ? status : window.exit_code();
}

}  // namespace app::window
