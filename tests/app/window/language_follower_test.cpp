// Message boxes and edit fields follow each language load, also while open.
#include "app/window/language_follower.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "tests/dialogs/language_test_support.h"

namespace app::window {
namespace {

using dialogs::testing::FakeOffline;
using dialogs::testing::FakeProfiles;
using dialogs::testing::FakeSettings;
using dialogs::testing::TempFolder;

// The fixture builds a language module over a temporary folder holding one extra language file,
// and routes its loads through a LanguageFollower.
class LanguageFollowerTest : public ::testing::Test {
  protected:
    LanguageFollowerTest() {
        // The follower is attached before InitLanguages, so it sees every load the tests make.
        follower_.follow(language_);
        // This file defines only the OK caption and the Cut menu text. Any text it leaves out
        // shows in English under language 4, as the second test expects.
        folder_.write("Extra.lng", "LangID=xx\r\nBtnOk=Okay\r\nItemCut=Snip\r\n");
        language_.InitLanguages(true);
    }
    ~LanguageFollowerTest() override { language_.FreeLanguages(); }

    void load(int number) {
        language_.SelectLanguage(number);
        QApplication::processEvents();  // open windows retranslate
    }

    // The texts of an edit field's context menu, as one string.
    static QString edit_menu() {
        // A fresh edit field and menu are built on each call, so the texts come from whichever
        // language is loaded now.
        QLineEdit edit(QStringLiteral("text"));
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
        return texts.join(QLatin1Char('|'));
    }

    TempFolder folder_;
    FakeSettings settings_;
    FakeProfiles profiles_;
    FakeOffline offline_;
    // Declaration order matters: language_'s initialiser reads folder_, the three fakes and
    // &follower_, so all of them must be declared, and therefore constructed, above it.
    LanguageFollower follower_;
    dialogs::LanguageModule language_{
        folder_.path(),
        {settings_, profiles_, offline_, dialogs::PrimaryLanguage::Other, &follower_}};
};

TEST_F(LanguageFollowerTest, AnOpenMessageBoxAndTheEditMenuFollowEachLoad) {
    // The box is created after load(3) and is still open at load(1), so the second set of captions
    // shows retranslation of an open window.
    load(3);
    QMessageBox box(QMessageBox::Information, QStringLiteral("ReDiZi"), QStringLiteral("text"),
                    QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.show();
    const auto captions = [&box] {
        return QStringList{
            box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Yes)->text(),
            box.button(QMessageBox::No)->text(), box.button(QMessageBox::Cancel)->text()};
    };
    EXPECT_EQ(captions(), (QStringList{"&OK", "&Ja", "&Nein", "&Abbrechen"}));
    EXPECT_TRUE(edit_menu().contains(
        QStringLiteral("Rückgängig|&Redo|Ausschneiden|Kopieren|Einfügen|Delete|Alles markieren")))
        << edit_menu().toStdString();

    load(1);
    EXPECT_EQ(captions(), (QStringList{"&OK", "&Ja", "&Nei", "&Avbryt"}));
    // Only the first menu item is checked after the second load.
    EXPECT_TRUE(edit_menu().startsWith(QStringLiteral("Angre|"))) << edit_menu().toStdString();
    box.hide();
}

TEST_F(LanguageFollowerTest, AFileLanguageBringsItsOwnTextsOverEnglish) {
    load(4);
    QMessageBox box(QMessageBox::Information, QStringLiteral("ReDiZi"), QStringLiteral("text"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // The file supplies "Okay", while Cancel, missing from the file, falls back to the English
    // "&Cancel".
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "&Okay");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "&Cancel");
    EXPECT_TRUE(
        edit_menu().contains(QStringLiteral("Undo|&Redo|Snip|Copy|Paste|Delete|Select all")))
        << edit_menu().toStdString();
}

}  // namespace
}  // namespace app::window
