// Pictures of the main window in each skin and of the settings window's two
// tabs, at the default font and at FontSize 12, saved in the build folder for
// a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/window/main_window.h"
#include "dialogs/settings_window.h"
#include "tests/app/window/window_fixture.h"

namespace app::window {
namespace {

using test_support::WindowProgram;

struct ShotCase {
    const char* background;
    const char* name;
    int font_size;  // 0: the default
};

// Runs each screenshot case as a WindowTest, taking its skin and font size from the parameter.
class SkinScreenshot : public test_support::WindowTest,
                       public testing::WithParamInterface<ShotCase> {
  protected:
    // The folder is made if missing, and pending events are handled so layout and painting are
    // done before the grab.
    static void save(QWidget& widget, const QString& name) {
        QDir().mkpath(QStringLiteral(REDIZI_SCREENSHOT_DIR));
        QApplication::processEvents();
        EXPECT_TRUE(widget.grab().save(QStringLiteral(REDIZI_SCREENSHOT_DIR "/") + name));
    }

    // Every text of the window fits its label or button.
    static void expect_nothing_clipped(QWidget& window) {
        // Hidden widgets and widgets without text are skipped; a size hint up to two pixels wider
        // than the widget still passes.
        for (auto* button : window.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&window) || button->text().isEmpty()) continue;
            EXPECT_LE(button->sizeHint().width(), button->width() + 2)
                << button->objectName().toStdString();
        }
        for (auto* label : window.findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&window) || label->text().isEmpty()) continue;
            EXPECT_LE(label->sizeHint().width(), label->width() + 2)
                << label->objectName().toStdString();
        }
    }

    std::unique_ptr<MainWindow> open_in_skin(WindowProgram& program) {
        // The skin is written to the settings before the window opens, so the window starts in
        // that skin.
        program.settings().write("Settings", "Background", GetParam().background);
        return open_window(program);
    }

    QString file_name(const char* what) const {
        const ShotCase& shot = GetParam();
        // For example "main_window" in the "blue" case at size 12 gives
        // "main_window_blue_font12.png", and at size 0 gives "main_window_blue.png".
        return QStringLiteral("%1_%2%3.png")
            .arg(QLatin1String(what), QLatin1String(shot.name),
                 shot.font_size == 0 ? QString() : QStringLiteral("_font%1").arg(shot.font_size));
    }
};

TEST_P(SkinScreenshot, MainWindowAndBothSettingsTabs) {
    // A separate first program writes the face and size to the user's settings before the program
    // under test is made, so that program starts with them.
    if (GetParam().font_size != 0) {
        WindowProgram first(user_);
        first.settings().write("Options", "FontFace", "DejaVu Sans");
        first.settings().write("Options", "FontSize", std::to_string(GetParam().font_size));
    }
    WindowProgram program(user_);
    auto window = open_in_skin(program);
    // expandedTo only enlarges the window, to at least 560 by 380; a larger window keeps its size.
    window->resize(window->size().expandedTo(QSize(560, 380)));
    save(*window, file_name("main_window"));
    bool shown = false;
    // Queued before the press because the settings window runs a modal loop; the timer fires
    // inside it, shoots both tabs, then rejects the window so press returns.
    QTimer::singleShot(0, [&] {
        auto* settings = qobject_cast<dialogs::SettingsWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(settings, nullptr);
        shown = true;
        for (int tab = 0; tab < 2; ++tab) {
            settings->tabs()->setCurrentIndex(tab);
            expect_nothing_clipped(*settings);
            save(*settings, file_name(tab == 0 ? "settings_tab1" : "settings_tab2"));
        }
        settings->reject();
    });
    window->press(control::kSettings);
    EXPECT_TRUE(shown);
}

// Four skins at the default font, and the first two again at size 12.
INSTANTIATE_TEST_SUITE_P(
    Skins, SkinScreenshot,
    testing::Values(ShotCase{"~blue.gif", "blue", 0}, ShotCase{"~index_15.gif", "dark_blue", 0},
                    ShotCase{"~backgrn2.bmp", "brown", 0}, ShotCase{"~grey.bmp", "grey", 0},
                    ShotCase{"~blue.gif", "blue", 12}, ShotCase{"~index_15.gif", "dark_blue", 12}));

}  // namespace
}  // namespace app::window
