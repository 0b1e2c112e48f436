// The settings window opened from the main window, over settings files made
// for each case: what it shows and corrects, the symbol editor, the previews
// and what OK stores and applies.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <functional>
#include <optional>

#include "app/window/main_window.h"
#include "board/view/board_layout.h"
#include "board/view/board_widget.h"
#include "dialogs/settings_window.h"
#include "dialogs/skin.h"
#include "dialogs/symbol_editor.h"
#include "runtime/choosers.h"
#include "runtime/text_codec.h"
#include "tests/app/window/window_fixture.h"

namespace app::window {
namespace {

using dialogs::SettingsWindow;
using test_support::WindowProgram;

class SettingsWindowTest : public test_support::WindowTest {
  protected:
    // The font chooser is reset with an empty value after each case, because one test installs a
    // chooser that captures a local vector.
    ~SettingsWindowTest() override { runtime::set_font_chooser({}); }

    // Opens the settings window, lets `act` work in it and returns whether it
    // was accepted; a window `act` leaves open is cancelled.
    static bool in_settings(MainWindow& window, const std::function<void(SettingsWindow&)>& act) {
        bool acted = false;
        bool accepted = false;
        // The timer is queued before the press because the settings window runs its own modal
        // loop; the timer fires inside that loop, while the window is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* settings = qobject_cast<SettingsWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(settings, nullptr);
            // Keys and the focus go to the active window.
            settings->windowHandle()->requestActivate();
            EXPECT_TRUE(QTest::qWaitFor(
                [settings] { return QApplication::activeWindow() == settings; }, 5000));
            // Connected before `act` runs, so an OK or double click inside `act` is recorded.
            QObject::connect(settings, &QDialog::accepted, [&accepted] { accepted = true; });
            acted = true;
            act(*settings);
            // A window still visible after `act` is rejected, so the modal loop ends and press
            // returns.
            if (settings->isVisible()) settings->reject();
        });
        window.press(control::kSettings);
        // Stays false if no settings window opened as the active modal widget.
        EXPECT_TRUE(acted);
        return accepted;
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // selectAll before typing makes the one character replace the entry's text; `symbols` must
    // hold at least nine characters.
    static void type_symbols(SettingsWindow& settings, std::string_view symbols) {
        for (int number = 1; number <= 9; ++number) {
            QLineEdit* entry = settings.symbol_editor().entry(number);
            entry->selectAll();
            QTest::keyClicks(entry, QString(QChar(symbols[static_cast<std::size_t>(number - 1)])));
        }
    }

    static void choose(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated in Qt, so the signal is emitted by hand to
        // run the window's handlers as a user's pick would.
        emit list->activated(index);
    }

    static QColor text_colour(const QLineEdit* entry) {
        return entry->palette().color(QPalette::Text);
    }
};

struct IniCase {
    const char* key;
    // expected_stored is the key's text in the settings file after the window was opened and
    // cancelled.
    std::optional<const char*> stored;  // none: the key is missing
    std::function<QVariant(SettingsWindow&)> shown;
    QVariant expected_shown;
    const char* expected_stored;
};

TEST_F(SettingsWindowTest, OpeningShowsTheSettingsAndWritesBackWhatItCorrects) {
    const auto pages = [](SettingsWindow& w) { return QVariant(w.print_pages()->value()); };
    const auto filename = [](SettingsWindow& w) {
        return QVariant(w.show_filename()->isChecked());
    };
    const auto caption = [](SettingsWindow& w) { return QVariant(w.set_caption()->isChecked()); };
    const auto thickness = [](SettingsWindow& w) { return QVariant(w.line_thickness()->value()); };
    // Out-of-range print pages show as 1 and are written back as "1"; a missing or unreadable
    // ShowFilename shows checked and is stored as "On"; known spellings stay as typed; a line
    // thickness of 0 or 9 shows as 1 or 5 while the file keeps the stored text.
    const IniCase cases[] = {
        {"MaxPrintPages", "0", pages, 1, "1"},
        {"MaxPrintPages", "250", pages, 1, "1"},
        {"MaxPrintPages", "42", pages, 42, "42"},
        {"ShowFilename", std::nullopt, filename, true, "On"},
        {"ShowFilename", "maybe", filename, true, "On"},
        {"ShowFilename", "0", filename, false, "0"},
        {"ShowFilename", "OFF", filename, false, "OFF"},
        {"ShowFilename", "Yes", filename, true, "Yes"},
        {"SetPuzzleCaption", std::nullopt, caption, false, "Off"},
        {"SetPuzzleCaption", "TRUE", caption, true, "TRUE"},
        {"SetPuzzleCaption", "off", caption, false, "off"},
        {"LineThickness", "0", thickness, 1, "0"},
        {"LineThickness", "9", thickness, 5, "9"},
        {"LineThickness", "3", thickness, 3, "3"},
    };
    for (const IniCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored.value_or("(missing)"));
        // A fresh program and window for each case; the key is changed after the main window
        // opens, so only the settings window's own reading of the file sees it.
        WindowProgram program(user_);
        auto window = open_window(program);
        if (c.stored)
            program.settings().write("Options", c.key, *c.stored);
        else
            program.settings().remove("Options", c.key);
        QVariant shown;
        EXPECT_FALSE(in_settings(*window, [&](SettingsWindow& settings) {
            shown = c.shown(settings);
            // Cancel, so whatever the file holds afterwards was written when the window opened,
            // not by OK.
            click(settings.cancel_button());
        }));
        EXPECT_EQ(shown, c.expected_shown);
        EXPECT_EQ(program.settings().read_text("Options", c.key), c.expected_stored);
    }
}

// In letter mode "ABCDEFGHA" repeats A in entries 1 and 9: OK must beep once, stay open, colour
// just those two entries red, and focus entry 9 with its text selected.
TEST_F(SettingsWindowTest, RepeatedLettersAreRefusedInLetterMode) {
    WindowProgram program(user_);
    auto window = open_window(program);
    bool stayed_open = false;
    int beeps = 0;
    QWidget* focused = nullptr;
    std::vector<QColor> colours;
    in_settings(*window, [&](SettingsWindow& settings) {
        click(settings.wordoku_radio());
        type_symbols(settings, "ABCDEFGHA");
        // error_beeps_ keeps counting over the whole test, so the difference counts only the OK
        // click.
        const int before = error_beeps_;
        click(settings.ok_button());
        beeps = error_beeps_ - before;
        stayed_open = settings.isVisible();
        focused = QApplication::focusWidget();
        for (int number = 1; number <= 9; ++number)
            colours.push_back(text_colour(settings.symbol_editor().entry(number)));
        EXPECT_EQ(settings.symbol_editor().entry(9)->selectedText(), QStringLiteral("A"));
        EXPECT_EQ(focused, settings.symbol_editor().entry(9));
    });
    EXPECT_TRUE(stayed_open);
    EXPECT_EQ(beeps, 1);
    for (int number = 1; number <= 9; ++number)
        EXPECT_EQ(colours[number - 1],
                  number == 1 || number == 9 ? QColor(255, 0, 0) : QColor(Qt::black))
            << number;
    // Nothing was applied: in_settings cancels the window left open, and the board stays in digit
    // mode.
    EXPECT_FALSE(window->board().IsLetterMode());
}

// The same repeated letters, but back in digit mode before OK: the window closes and the board's
// symbols stay as they were before it opened.
TEST_F(SettingsWindowTest, RepeatedLettersInDigitModeCloseAndTheBoardKeepsItsSymbols) {
    WindowProgram program(user_);
    auto window = open_window(program);
    const std::string before = window->board().CurrentSymbols(-1, 1, false);
    EXPECT_TRUE(in_settings(*window, [&](SettingsWindow& settings) {
        click(settings.wordoku_radio());
        type_symbols(settings, "ABCDEFGHA");
        click(settings.sudoku_radio());
        click(settings.ok_button());
        EXPECT_FALSE(settings.isVisible());
    }));
    EXPECT_EQ(window->board().CurrentSymbols(-1, 1, false), before);
    EXPECT_FALSE(window->board().IsLetterMode());
}

TEST_F(SettingsWindowTest, ALanguagePreviewIsUndoneByCancel) {
    WindowProgram program(user_);
    auto window = open_window(program);
    dialogs::LanguageModule& language = program.language();
    const QString settings_button = window->controls().button(control::kSettings)->text();
    std::string previewed_help;
    int loaded_while_open = 0;
    EXPECT_FALSE(in_settings(*window, [&](SettingsWindow& settings) {
        // Picking a language previews it in the window's own buttons and help page while the
        // language module stays on language 2.
        choose(settings.language_list(), settings.language_list()->findData(3));  // Deutsch
        EXPECT_EQ(settings.ok_button()->text(), QStringLiteral("OK"));
        EXPECT_EQ(settings.cancel_button()->text(), QStringLiteral("Abbrechen"));
        previewed_help = settings.help_language_id();
        loaded_while_open = language.loaded_language();
        // Escape cancels, which must undo the preview: the module's text, the main window's button
        // and the stored CurLanguage all stay as before.
        QTest::keyClick(&settings, Qt::Key_Escape);
    }));
    EXPECT_EQ(previewed_help, "de");
    EXPECT_EQ(loaded_while_open, 2) << "the rest of the program keeps its language";
    EXPECT_EQ(language.loaded_language(), 2);
    EXPECT_EQ(language.GetLangText(dialogs::LangKey::BtnCancel), "Cancel");
    EXPECT_EQ(window->controls().button(control::kSettings)->text(), settings_button);
    EXPECT_EQ(program.settings().read_text("Options", "CurLanguage"), "");
}

TEST_F(SettingsWindowTest, ASkinPreviewShowsInTheWindowAndCancelKeepsTheSkin) {
    WindowProgram program(user_);
    auto window = open_window(program);
    EXPECT_FALSE(in_settings(*window, [&](SettingsWindow& settings) {
        // The preview colours only the settings window: the global skin still reads "~blue.gif"
        // while its labels turn white.
        choose(settings.skin_list(), 1);  // Dark Blue
        EXPECT_EQ(dialogs::current_skin().image, "~blue.gif") << "restored after the preview";
        EXPECT_EQ(settings.show_filename()->palette().color(QPalette::WindowText),
                  QColor(Qt::white));
        // Index 0 hands labels and buttons back the application's own palette instead of a colour
        // set by the skin.
        choose(settings.skin_list(), 0);  // back to Blue: the system's text again
        EXPECT_EQ(settings.show_filename()->palette().color(QPalette::WindowText),
                  QApplication::palette(settings.show_filename()).color(QPalette::WindowText));
        EXPECT_EQ(settings.ok_button()->palette().color(QPalette::Button),
                  QApplication::palette(settings.ok_button()).color(QPalette::Button));
        click(settings.cancel_button());
    }));
    // After Cancel the skin is unchanged and the Background key still reads back empty.
    EXPECT_EQ(dialogs::current_skin().image, "~blue.gif");
    EXPECT_EQ(program.settings().read_text("Settings", "Background"), "");
}

TEST_F(SettingsWindowTest, TheWheelStepsASymbolAndWraps) {
    WindowProgram program(user_);
    auto window = open_window(program);
    in_settings(*window, [&](SettingsWindow& settings) {
        click(settings.wordoku_radio());
        QLineEdit* entry = settings.symbol_editor().entry(5);
        // One wheel notch is an angle delta of 120; the event is sent at the entry's centre in
        // local and global coordinates.
        const auto turn = [entry](int delta) {
            const QPointF at(entry->width() / 2.0, entry->height() / 2.0);
            QWheelEvent wheel(at, entry->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(entry, &wheel);
        };
        entry->selectAll();
        // From a typed space, a notch away from the user gives the checked code page 1252 byte,
        // and a notch back from it wraps to "!".
        QTest::keyClick(entry, Qt::Key_Space);
        turn(120);  // away from the user
        EXPECT_EQ(runtime::to_1252(entry->text()), "\xFF");
        turn(-120);  // towards the user
        EXPECT_EQ(entry->text(), QStringLiteral("!"));
        EXPECT_TRUE(settings.symbol_editor().undo_button()->isEnabled());
        // Undo restores entry 5's letter from before both turns and then disables itself, since
        // nothing is left to undo.
        click(settings.symbol_editor().undo_button());
        EXPECT_EQ(entry->text(), QStringLiteral("E"));
        EXPECT_FALSE(settings.symbol_editor().undo_button()->isEnabled());
    });
}

TEST_F(SettingsWindowTest, ArrowKeysMoveBetweenTheEntries) {
    WindowProgram program(user_);
    auto window = open_window(program);
    struct Case {
        int entry;
        Qt::Key key;
        int expected;
    };
    // The cases show the nine entries in a three-by-three layout: Right from 3 and 6 carries on to
    // the next row, Right stops at 9 and Left at 1, while Up and Down move by three and wrap
    // round, so 8 goes down to 2 and 2 goes up to 8.
    const Case cases[] = {{3, Qt::Key_Right, 4}, {6, Qt::Key_Right, 7}, {9, Qt::Key_Right, 9},
                          {1, Qt::Key_Left, 1},  {8, Qt::Key_Down, 2},  {2, Qt::Key_Up, 8},
                          {5, Qt::Key_Down, 8}};
    in_settings(*window, [&](SettingsWindow& settings) {
        click(settings.wordoku_radio());
        dialogs::SymbolEditor& editor = settings.symbol_editor();
        for (const Case& c : cases) {
            // The start entry is selected first so the key reaches the entry that has focus.
            editor.select_entry(c.entry);
            QTest::keyClick(editor.entry(c.entry), c.key);
            EXPECT_TRUE(editor.entry(c.expected)->hasFocus()) << c.entry << " key " << c.key;
        }
    });
}

TEST_F(SettingsWindowTest, TheFontChooserShowsTheModesSampleAndTheEntriesTakeTheFont) {
    WindowProgram program(user_);
    auto window = open_window(program);
    std::vector<std::string> samples;
    runtime::set_font_chooser([&samples](const runtime::FontChoice& current) {
        samples.push_back(current.sample_1252);
        runtime::FontChoice chosen = current;
        chosen.face_1252 = "DejaVu Serif";
        return std::optional<runtime::FontChoice>(chosen);
    });
    in_settings(*window, [&](SettingsWindow& settings) {
        // Pressed once in digit mode and once in letter mode, so the samples must follow the mode:
        // digits first, then letters.
        click(settings.font_button());
        click(settings.wordoku_radio());
        click(settings.font_button());
        EXPECT_EQ(settings.font_entry()->text(), QStringLiteral("DejaVu Serif"));
        // After a choice the face lands in the font entry, which takes the focus, and the symbol
        // entries draw in that face.
        EXPECT_TRUE(settings.font_entry()->hasFocus());
        EXPECT_EQ(settings.symbol_editor().entry(1)->font().family(),
                  QStringLiteral("DejaVu Serif"));
    });
    EXPECT_EQ(samples, (std::vector<std::string>{"123456789", "ABCDEFGHI"}));
}

TEST_F(SettingsWindowTest, ADoubleClickOnARadioIsOk) {
    WindowProgram program(user_);
    auto window = open_window(program);
    EXPECT_TRUE(in_settings(*window, [&](SettingsWindow& settings) {
        // A double click on a wheel radio closes the window as OK, so the choice is stored and
        // applied to the board.
        QTest::mouseDClick(settings.wheel_radio(2), Qt::LeftButton);
    }));
    EXPECT_EQ(program.settings().read_text("Options", "MouseWheel"), "2");
    EXPECT_EQ(window->board().switches().mouse_wheel, 2);
}

TEST_F(SettingsWindowTest, TheWindowKeepsItsPlaceUnderItsName) {
    WindowProgram program(user_);
    auto window = open_window(program);
    QPoint place;
    in_settings(*window, [&](SettingsWindow& settings) {
        settings.move(150, 120);
        place = settings.pos();
        click(settings.cancel_button());
    });
    // Even a cancelled window leaves its position under "_Settings", and the next opening reads it
    // back.
    EXPECT_FALSE(program.settings().read_text("_Settings", "XPos").empty());
    in_settings(*window, [&](SettingsWindow& settings) {
        // Window units round to whole numbers: at most a pixel off.
        EXPECT_NEAR(settings.pos().x(), place.x(), 1);
        EXPECT_NEAR(settings.pos().y(), place.y(), 1);
    });
}

TEST_F(SettingsWindowTest, WhileOpenTheClockStandsStillAndTheBoardIsBusy) {
    WindowProgram program(user_);
    auto window = open_window(program);
    // The fixture's window must have the clock running, otherwise the checks below prove nothing.
    ASSERT_TRUE(window->board().clock_running());
    in_settings(*window, [&](SettingsWindow&) {
        // While the modal window is open the clock and the window timer stop and the board is
        // marked busy; all three come back after it closes.
        EXPECT_FALSE(window->board().clock_running());
        EXPECT_FALSE(window->timer().isActive());
        EXPECT_TRUE(window->board().switches().busy);
    });
    EXPECT_TRUE(window->board().clock_running());
    EXPECT_TRUE(window->timer().isActive());
    EXPECT_FALSE(window->board().switches().busy);
}

TEST_F(SettingsWindowTest, OnlyARealLayoutChangeReloadsTheSymbols) {
    WindowProgram program(user_);
    auto window = open_window(program);
    in_settings(*window, [&](SettingsWindow& settings) {
        click(settings.wordoku_radio());
        type_symbols(settings, "ZBCDEFGHI");
        QEvent change(QEvent::KeyboardLayoutChange);
        QApplication::sendEvent(&settings, &change);
        // An event with an unchanged layout must not throw away the typed "Z".
        EXPECT_EQ(settings.symbol_editor().symbols()[0], 'Z') << "the same layout keeps the edit";

        qputenv("REDIZI_CODEPAGE", "1251");  // a Cyrillic layout: letters from code 192 on
        QApplication::sendEvent(&settings, &change);
        // The variable is removed right after the event, so the new code page is read while the
        // event is handled.
        qunsetenv("REDIZI_CODEPAGE");
        // With code page 1251 the nine letters are reloaded as 192 to 200, and the reload clears
        // undo.
        EXPECT_EQ(settings.symbol_editor().symbols()[0], 192);
        EXPECT_EQ(settings.symbol_editor().symbols()[8], 200);
        EXPECT_FALSE(settings.symbol_editor().undo_button()->isEnabled());
    });
}

TEST_F(SettingsWindowTest, HelpOpensTheSettingsPage) {
    WindowProgram program(user_);
    auto window = open_window(program);
    in_settings(*window, [&](SettingsWindow& settings) { click(settings.help_button()); });
    ASSERT_EQ(program.pages().opened.size(), 1u);
    EXPECT_NE(program.pages().opened[0].find("settings"), std::string::npos)
        << program.pages().opened[0];
}

// The board's line width for the setting 4 at the widget's present size.
int lines_of_setting_4(const board_view::BoardWidget& widget) {
    // Laid out afresh at the widget's present size, so the comparison holds whatever size the
    // window has.
    board_view::BoardGeometry geometry;
    board_view::LayoutBoard(geometry, widget.width(), widget.height(), 4);
    return geometry.line_thickness;
}

TEST_F(SettingsWindowTest, OkWritesEveryKeyAndARestartShowsThem) {
    {
        WindowProgram program(user_);
        auto window = open_window(program);
        // Every control is changed before OK: language 3, skin 2, thickness 4, wheel 1, letters,
        // face, 7 pages, and both checkboxes toggled from their defaults (shown on, caption off),
        // which is why they store "Off" and "On".
        EXPECT_TRUE(in_settings(*window, [&](SettingsWindow& settings) {
            choose(settings.language_list(), settings.language_list()->findData(3));
            choose(settings.skin_list(), 2);  // Brown
            settings.line_thickness()->setValue(4);
            click(settings.wheel_radio(1));
            click(settings.wordoku_radio());
            type_symbols(settings, "QWERTZUIO");
            settings.font_entry()->setText(QStringLiteral("DejaVu Serif"));
            // The second tab is shown before its controls are changed.
            settings.tabs()->setCurrentIndex(1);
            settings.print_pages()->setValue(7);
            click(settings.show_filename());
            click(settings.set_caption());
            click(settings.ok_button());
        }));
        utility::Profile& file = program.settings();
        EXPECT_EQ(file.read_text("Options", "CurLanguage"), "3");
        EXPECT_EQ(file.read_text("Settings", "Background"), "~backgrn2.bmp");
        EXPECT_EQ(file.read_text("Options", "LineThickness"), "4");
        EXPECT_EQ(file.read_text("Options", "MouseWheel"), "1");
        EXPECT_EQ(file.read_text("Options", "MaxPrintPages"), "7");
        EXPECT_EQ(file.read_text("Options", "ShowFilename"), "Off");
        EXPECT_EQ(file.read_text("Options", "SetPuzzleCaption"), "On");

        // Applied at once: language, skin, wheel, board.
        EXPECT_EQ(program.language().loaded_language(), 3);
        // The start-up board is in edit mode: OK reads "Complete".
        EXPECT_EQ(window->controls().button(control::kOk)->text(), QStringLiteral("Fertig"));
        EXPECT_EQ(dialogs::current_skin().image, "~backgrn2.bmp");
        EXPECT_EQ(window->board().switches().mouse_wheel, 1);
        EXPECT_TRUE(window->board().IsLetterMode());
        EXPECT_EQ(window->board().CurrentSymbols(-1, 1, false), "QWERTZUIO");
        EXPECT_EQ(window->board().FontName(), "DejaVu Serif");
        // Thickness setting 4 must give the same line width as a fresh layout at the widget's
        // size.
        EXPECT_EQ(window->board_widget().geometry().line_thickness,
                  lines_of_setting_4(window->board_widget()));
        // Closing ends the first run; the inner scope then destroys its program before the second
        // one opens on the same user.
        click(window->controls().button(control::kClose));
    }
    // A second program for the same user must read back everything the first run stored.
    WindowProgram program(user_);
    auto window = open_window(program);
    EXPECT_EQ(program.language().loaded_language(), 3);
    EXPECT_EQ(window->board_widget().geometry().line_thickness,
              lines_of_setting_4(window->board_widget()));
    EXPECT_EQ(dialogs::current_skin().image, "~backgrn2.bmp");
    EXPECT_EQ(window->board().switches().mouse_wheel, 1);
    // Font and letters are the working puzzle's, kept from the last run.
    EXPECT_TRUE(window->board().IsLetterMode());
    EXPECT_EQ(window->board().CurrentSymbols(-1, 1, false), "QWERTZUIO");
    EXPECT_EQ(window->board().FontName(), "DejaVu Serif");
}

}  // namespace
}  // namespace app::window
