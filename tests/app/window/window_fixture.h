// A main window as the program makes it, for a made-up user with a program
// folder of its own; menus are answered, beeps and opened pages recorded.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/window/main_window.h"
#include "app/window/program_services.h"
#include "board/view/board_widget.h"
#include "dialogs/help_links.h"
#include "runtime/beep.h"
#include "runtime/popup_menu.h"
#include "tests/app/user_environment.h"

namespace test_support {

class RecordedPages : public dialogs::PageOpener {
  public:
    void open_address(std::string_view address) override { record(std::string(address)); }
    void open_file(const std::filesystem::path& file) override { record(file.string()); }
    std::vector<std::string> opened;
    std::function<void()> when_opened;  // looks at the window as the page opens

  private:
    void record(std::string page) {
        opened.push_back(std::move(page));
        if (when_opened) when_opened();
    }
};

// The program's start for the made-up user, with the given command line.
class WindowProgram {
  public:
    explicit WindowProgram(const UserEnvironment& user, std::vector<std::string> arguments = {})
        : program_(start(user, std::move(arguments))) {
        language_ = std::make_unique<dialogs::LanguageModule>(
            user.program_folder(),
            dialogs::LanguageServices{texts_, files_, network_, dialogs::PrimaryLanguage::Other,
                                      nullptr});
        language_->InitLanguages(true);
        language_->SelectLanguage(0);
        help_ = std::make_unique<dialogs::HelpLinks>(*language_, network_, pages_);
    }

    std::unique_ptr<app::window::MainWindow> make_window() {
        return std::make_unique<app::window::MainWindow>(app::window::MainWindowServices{
            program_.settings, *language_, *help_, program_.global, program_.options,
            program_.location.settings_folder, program_.location.documents_folder,
            program_.play_list_file});
    }

    app::StartedProgram& program() { return program_; }
    utility::Profile& settings() { return program_.settings; }
    dialogs::LanguageModule& language() { return *language_; }
    RecordedPages& pages() { return pages_; }

  private:
    static app::StartedProgram start(const UserEnvironment& user,
                                     std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), (user.program_folder() / "redizi").string());
        std::vector<const char*> pointers;
        for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
        return app::start_program(pointers, user.program_folder(), user.home(),
                                  app::user_folders_from_environment());
    }

    app::StartedProgram program_;
    app::window::SettingsTexts texts_{program_.settings};
    app::window::ProfileFileTexts files_;
    app::window::NetworkState network_;
    RecordedPages pages_;
    std::unique_ptr<dialogs::LanguageModule> language_;
    std::unique_ptr<dialogs::HelpLinks> help_;
};

// Menus answered by the test, beeps counted.
class WindowTest : public testing::Test {
  protected:
    WindowTest() {
        user_.set("REDIZI_OFFLINE", "1");
        runtime::set_beep_listener([this](runtime::Beep kind) {
            (kind == runtime::Beep::Error ? error_beeps_ : default_beeps_) += 1;
        });
        runtime::set_menu_chooser([this](const runtime::MenuTree&) {
            ++menus_shown_;
            return next_choice_;
        });
    }
    ~WindowTest() override {
        runtime::set_menu_chooser({});
        runtime::set_beep_listener({});
    }

    // Opens the window of `program` and waits until it is shown and idle.
    std::unique_ptr<app::window::MainWindow> open_window(WindowProgram& program) {
        auto window = program.make_window();
        window->open();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        // Cells take the focus only in the active window; the start-up has run
        // once the window's clock ticks.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_TRUE(QTest::qWaitFor([&window] { return window->timer().isActive(); }, 5000));
        return window;
    }

    // Chooses `item` of the next popup menu (right: with the right button).
    void answer_menu(int item, bool right = false) { next_choice_ = {item, right}; }

    // New, then the level from its menu, as a person does it.
    void new_puzzle_from_menu(app::window::MainWindow& window, int level, bool right = false) {
        answer_menu(level + 1, right);  // item 1 is the empty puzzle
        QTest::mouseClick(window.controls().button(app::window::control::kNew), Qt::LeftButton);
        window.timer_tick();  // the deferred menu opens at the next tick
    }

    static bool wait_idle(app::window::MainWindow& window, int milliseconds = 20000) {
        return QTest::qWaitFor([&window] { return !window.busy(); }, milliseconds);
    }

    static int givens(const app::window::MainWindow& window) {
        return const_cast<app::window::MainWindow&>(window).board().count_givens();
    }

    UserEnvironment user_;
    runtime::MenuChoice next_choice_;
    int menus_shown_ = 0;
    int error_beeps_ = 0;
    int default_beeps_ = 0;
};

}  // namespace test_support
