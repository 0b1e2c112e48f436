// The information window as it opens: its sound, texts, one column of
// figures, its help page and the position it keeps.
#include "dialogs/puzzle_information_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <set>
#include <utility>
#include <vector>

#include "dialogs/skin.h"
#include "runtime/beep.h"
#include "tests/dialogs/language_test_support.h"

namespace {

using dialogs::PuzzleInformationWindow;

class PuzzleInformationWindowTest : public testing::Test {
  protected:
    PuzzleInformationWindowTest() {
        language_.InitLanguages(true);
        language_.SelectLanguage(2);  // English
        // Every beep is recorded so tests can check which kind a window played. The destructor
        // sets an empty listener so no later beep reaches this fixture after it is gone.
        runtime::set_beep_listener([this](runtime::Beep kind) { beeps_.push_back(kind); });
    }
    ~PuzzleInformationWindowTest() override { runtime::set_beep_listener({}); }

    dialogs::InformationWindowServices services() { return {language_, help_, settings_}; }

    // The x position of the text after the tab of every line that has one.
    static std::set<int> figure_columns(const QPlainTextEdit& text) {
        std::set<int> columns;
        for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next()) {
            // indexOf gives -1 for a line without a tab, such as the blank lines, which have no
            // figure to measure.
            const int tab = static_cast<int>(block.text().indexOf(u'\t'));
            if (tab < 0) continue;
            const QTextLine line = block.layout()->lineForTextPosition(tab + 1);
            // Rounded x positions go into a set, so figures starting at the same place count once;
            // a size of 1 means every figure lines up.
            columns.insert(qRound(line.cursorToX(tab + 1)));
        }
        return columns;
    }

    // Declaration order matters: language_ is made from harness_, and help_ takes language_,
    // harness_.offline and opener_, which must already exist.
    dialogs::testing::LanguageHarness harness_;
    dialogs::LanguageModule language_{harness_.make()};
    dialogs::testing::RecordingOpener opener_;
    dialogs::HelpLinks help_{language_, harness_.offline, opener_};
    // Window positions are saved to this file inside the harness folder, and the second window
    // test reads them back.
    utility::Profile settings_{harness_.folder / "ReDiZi.ini"};
    std::vector<runtime::Beep> beeps_;
};

TEST_F(PuzzleInformationWindowTest, AUniquePuzzleBeepsGentlyAndListsItsFiguresInOneColumn) {
    engine::SolveStats stats{};
    stats.solutions = 1;
    stats.rating = 5;
    stats.naked_single = 40;
    stats.hidden_single = 9;
    stats.locked_candidates = 3;
    stats.x_wing = 1;
    stats.multicolors = 2;
    // The window takes its font from the parent, so each size checks that the figures stay in one
    // column and nothing needs scrolling.
    for (const int point_size : {9, 12, 16}) {
        beeps_.clear();
        QWidget parent;
        QFont font = parent.font();
        font.setPointSize(point_size);
        parent.setFont(font);
        PuzzleInformationWindow window(&parent, services(), stats, 27);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(beeps_, std::vector{runtime::Beep::Default});
        EXPECT_EQ(window.windowTitle(), "Info");
        EXPECT_EQ(window.close_button()->text(), "Close");
        EXPECT_EQ(window.help_button()->text(), "Help...");
        EXPECT_TRUE(window.text()->isReadOnly());
        EXPECT_EQ(figure_columns(*window.text()).size(), 1u) << point_size;
        // Every line shows without scrolling.
        EXPECT_EQ(window.text()->verticalScrollBar()->maximum(), 0) << point_size;
        EXPECT_EQ(window.text()->horizontalScrollBar()->maximum(), 0) << point_size;
    }
}

TEST_F(PuzzleInformationWindowTest, TwoSolutionsBeepAnErrorAndHelpAndPositionWork) {
    engine::SolveStats stats{};
    stats.solutions = 2;
    {
        PuzzleInformationWindow window(nullptr, services(), stats, 22);
        // The beep happens while the window is built, before it is shown; two solutions give an
        // error beep where a unique puzzle gives the default one.
        EXPECT_EQ(beeps_, std::vector{runtime::Beep::Error});
        // The text edit returns plain newlines here, where the built information text uses CRLF.
        EXPECT_EQ(window.text()->toPlainText(), "\n  Found solutions: 2\n\n  Fields\t22 (81)");
        window.help_button()->click();
        ASSERT_EQ(opener_.addresses.size(), 1u);
        EXPECT_NE(opener_.addresses[0].find("help/?id=showinfo"), std::string::npos)
            << opener_.addresses[0];
        window.show();
        window.move(120, 90);
        window.close_button()->click();
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_TRUE(settings_.read_text("ShowInfo", "XPos").size() > 0);
    PuzzleInformationWindow again(nullptr, services(), stats, 22);
    // Kept in dialog units: back within a pixel.
    EXPECT_LE((again.pos() - QPoint(120, 90)).manhattanLength(), 2) << again.pos().y();
}

// Pictures in the Blue and Brown skins, saved in the build folder for a
// person to look at.
TEST_F(PuzzleInformationWindowTest, ScreenshotsInTheBlueAndBrownSkins) {
    engine::SolveStats stats{};
    stats.solutions = 1;
    stats.rating = 6;
    stats.naked_single = 31;
    stats.hidden_single = 14;
    stats.naked_pairs = 2;
    stats.locked_candidates = 5;
    stats.hidden_triples = 1;
    stats.swordfish = 1;
    stats.xy_wing = 2;
    stats.jellyfish = 1;
    // The current skin is saved and put back at the end so the skin switch does not carry into
    // later tests.
    const dialogs::CurrentSkin saved = dialogs::current_skin();
    // The folder named by the build-time macro is created before any image is saved into it.
    QDir().mkpath(QStringLiteral(REDIZI_SCREENSHOT_DIR));
    for (const auto& [image, name] : {std::pair{dialogs::kSkinImages[0], "blue"},
                                      std::pair{dialogs::kSkinImages[2], "brown"}}) {
        dialogs::set_current_skin(image);
        PuzzleInformationWindow window(nullptr, services(), stats, 26);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(window.grab().save(
            QStringLiteral(REDIZI_SCREENSHOT_DIR "/information_%1.png").arg(QLatin1String(name))));
        EXPECT_EQ(figure_columns(*window.text()).size(), 1u) << name;
    }
    dialogs::current_skin() = saved;
}

}  // namespace
