// Pictures of the message box and the ask box in the Blue and Dark Blue
// skins, saved in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "dialogs/ask_box.h"
#include "dialogs/message_box.h"
#include "dialogs/skin.h"
#include "tests/dialogs/language_test_support.h"

namespace {

// The skin background to show and the short name used in the picture file names and test names.
struct ShotCase {
    const char* background;
    const char* name;
};

class MessageBoxScreenshot : public testing::TestWithParam<ShotCase> {
  protected:
    // Selects English and installs the message box, then switches to the parameter's skin after
    // saving the current one for TearDown.
    void SetUp() override {
        language_.InitLanguages(true);
        language_.SelectLanguage(2);
        dialogs::InstallMessageBox(language_, false);
        saved_skin_ = dialogs::current_skin();
        dialogs::set_current_skin(GetParam().background);
    }
    // Watchers are cleared before the box is removed, so later tests never reach these lambdas.
    void TearDown() override {
        dialogs::current_skin() = saved_skin_;
        dialogs::watch_message_boxes({});
        dialogs::watch_ask_boxes({});
        dialogs::RemoveMessageBox();
    }

    static void save(QWidget& box, const char* what) {
        QDir().mkpath(QStringLiteral(REDIZI_SCREENSHOT_DIR));
        // Pending events run first so the box is laid out before it is grabbed.
        QApplication::processEvents();
        const QString name =
            QStringLiteral("%1_%2.png").arg(QLatin1String(what), QLatin1String(GetParam().name));
        EXPECT_TRUE(box.grab().save(QStringLiteral(REDIZI_SCREENSHOT_DIR "/") + name));
        // Every text fits its label or button.
        for (const auto* label : box.findChildren<QLabel*>()) {
            // Word-wrapped labels are skipped because their text may span several rows.
            if (!label->isVisibleTo(&box) || label->wordWrap()) continue;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->objectName().toStdString();
        }
        for (const auto* button : box.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&box)) continue;
            // Buttons get 2 pixels of slack over their preferred width.
            EXPECT_LE(button->sizeHint().width(), button->width() + 2)
                << button->objectName().toStdString();
        }
    }

    void show_message(runtime::MessageIcon icon, std::string text, std::string buttons,
                      const char* what) {
        // The watcher saves the picture and then presses button 1, so runtime::message returns
        // instead of waiting for a person.
        dialogs::watch_message_boxes([what](dialogs::MessageBoxWindow& box) {
            save(box, what);
            box.press(1);
        });
        runtime::MessageRequest request;
        request.text = std::move(text);
        request.icon = icon;
        request.button_texts = std::move(buttons);
        runtime::message(request);
    }

    dialogs::testing::LanguageHarness harness_;
    // Declared after harness_, so the harness exists when make() runs.
    dialogs::LanguageModule language_{harness_.make()};
    dialogs::CurrentSkin saved_skin_;
};

TEST_P(MessageBoxScreenshot, InformationWarningAndAskBox) {
    show_message(runtime::MessageIcon::Information, "The puzzle is solved.", {}, "message_info");
    // The "|" marks split the text into five lines, and "~" shows the Complete button disabled.
    show_message(runtime::MessageIcon::Warning,
                 "The puzzle has more than one solution.|Solutions found: 2|"
                 "Keep the puzzle as it is, or let the program|complete it with the first "
                 "solution?|Saving is possible either way.",
                 "&Keep|~&Complete|&Cancel", "message_warning");

    dialogs::testing::RecordingOpener opener;
    const dialogs::HelpLinks help(language_, harness_.offline, opener);
    // The ask box's profile lives in the temporary program folder.
    utility::Profile settings(harness_.folder / "ReDiZi.ini");
    const dialogs::AskBoxServices services{settings, language_, help};
    // Saves the ask box and clicks its OK button so AskBox returns.
    dialogs::watch_ask_boxes([](dialogs::AskBoxWindow& box) {
        save(box, "ask_box");
        box.ok()->click();
    });
    dialogs::AskBox(nullptr, services, language_.GetLangText(dialogs::LangKey::InfoComplete),
                    "PressComplete", "help/?id=new_empty", 0, 17);
}

INSTANTIATE_TEST_SUITE_P(Skins, MessageBoxScreenshot,
                         testing::Values(ShotCase{"~blue.gif", "blue"},
                                         ShotCase{"~index_15.gif", "dark_blue"}),
                         [](const testing::TestParamInfo<ShotCase>& shot) {
                             return std::string(shot.param.name);
                         });

}  // namespace
