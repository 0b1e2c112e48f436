// Pictures of the cell menu and a colour menu for a person to look at,
// saved in the build folder: the symbols in the board's font, the shortcut
// texts in a column of their own.
#include <gtest/gtest.h>

#include <QDir>
#include <QMenu>
#include <QTest>

#include "app/window/main_window.h"
#include "runtime/menu_builder.h"
#include "tests/app/solver_fixtures.h"
#include "tests/app/window/window_fixture.h"

namespace app::window {
namespace {

using test_support::WindowProgram;

constexpr int kRedButton = 28;

class CellMenuScreenshot : public test_support::WindowTest {
  protected:
    CellMenuScreenshot() {
        runtime::set_menu_chooser([this](const runtime::MenuTree& tree) {
            shown_ = tree;
            return runtime::MenuChoice{};
        });
    }

    // The menu the window last asked for, as the menu service shows it.
    void save(const QString& name) {
        QMenu menu;
        runtime::fill_menu(menu, shown_);
        menu.popup(QPoint(40, 40));
        QApplication::processEvents();
        QDir().mkpath(QStringLiteral(REDIZI_SCREENSHOT_DIR));
        EXPECT_TRUE(menu.grab().save(QStringLiteral(REDIZI_SCREENSHOT_DIR "/") + name));
        menu.hide();
    }

    // The unique puzzle in letter mode, drawn in a symbol font, candidates shown.
    std::unique_ptr<MainWindow> letter_board() {
        auto window = open_window(program_);
        EXPECT_EQ(window->board().ParseText(test_support::kUniquePuzzle, true), 1);
        window->board().SetFontFace("Standard Symbols PS");
        window->board().SetLetterMode(true);
        QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier);
        window->board().FocusCell(3, true);
        return window;
    }

    WindowProgram program_{user_};
    runtime::MenuTree shown_;
};

TEST_F(CellMenuScreenshot, TheCellMenuInLetterModeWithASymbolFont) {
    auto window = letter_board();
    QWidget* board = QApplication::focusWidget();
    ASSERT_NE(board, nullptr);
    QTest::keyClick(board, Qt::Key_2, Qt::AltModifier);  // one candidate excluded
    QTest::keyClick(board, Qt::Key_Menu);
    QApplication::processEvents();
    ASSERT_GT(shown_.item_count, 12);
    save(QStringLiteral("cell_menu_letters.png"));
}

TEST_F(CellMenuScreenshot, TheRedColourMenuWithItsShortcuts) {
    auto window = letter_board();
    QTest::mouseClick(window->controls().button(kRedButton), Qt::LeftButton);
    window->timer_tick();
    ASSERT_EQ(shown_.item_count, 16);
    save(QStringLiteral("colour_menu_red.png"));
}

}  // namespace
}  // namespace app::window
