// The batch command line inside the window: puzzles written, window closed.
#include <gtest/gtest.h>

#include <QTest>

#include "app/window/main_window.h"
#include "tests/app/window/window_fixture.h"

namespace app::window {
namespace {

using test_support::WindowProgram;

// Relative output names are taken from the program folder, which the program
// makes its current folder.
class MainWindowBatchTest : public test_support::WindowTest {
  protected:
    MainWindowBatchTest() { std::filesystem::current_path(user_.program_folder()); }
    ~MainWindowBatchTest() override { std::filesystem::current_path(started_in_); }

  private:
    std::filesystem::path started_in_ = std::filesystem::current_path();
};

int count_of(const std::string& text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(MainWindowBatchTest, WritesItsPuzzlesAndClosesTheWindowByItself) {
    WindowProgram program(user_, {"/c:3", "/f:out", "/l:+2"});
    auto window = program.make_window();
    window->open();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return !window->isVisible(); }, 30000));
    const std::string text =
        test_support::read_file(user_.program_folder() / "out.txt").value_or("");
    EXPECT_EQ(count_of(text, "\r\nEasy\r\n\r\n"), 3) << text;
    EXPECT_EQ(program.program().options.batch_count, 0);
    EXPECT_EQ(program.settings().read_text("Options", "LastGen"), "3");
}

TEST_F(MainWindowBatchTest, CancelStopsALongGenerationAndTheWindowStays) {
    // A puzzle with 17 givens is a search of minutes: Cancel stops it long
    // before (Super-XXL is sometimes found at once, which made this flaky).
    WindowProgram program(user_, {"/c:50", "/f:out", "/l:17"});
    auto window = program.make_window();
    window->open();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window->busy(); }, 5000));
    QTest::mouseClick(window->controls().button(control::kOk), Qt::LeftButton);
    ASSERT_TRUE(wait_idle(*window, 10000));
    QTest::qWait(50);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(program.program().options.batch_count, 0);
    EXPECT_FALSE(window->controls().string_info()->isVisible());
    EXPECT_EQ(givens(*window), 0);
    EXPECT_FALSE(std::filesystem::exists(user_.program_folder() / "out.txt"));
    EXPECT_GE(error_beeps_, 1);
}

}  // namespace
}  // namespace app::window
