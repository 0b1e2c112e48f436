#include "app/window/later_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace {

// On the offscreen platform nobody could close a modal box: the message must
// come out on standard error and the call return at once.
TEST(LaterMessageBox, NobodySeesTheScreenSoTheTextGoesToStandardError) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QWidget window;
    testing::internal::CaptureStderr();
    app::window::later_message_box(&window, "Error creating file:\r\n/x/out.txt");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error creating file:\n/x/out.txt\n");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
