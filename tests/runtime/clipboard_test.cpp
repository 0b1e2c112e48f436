/*
 * Checks set_clipboard, clipboard_text and clipboard_has_text against the Qt clipboard: text goes
 * in and comes back as the same code-page bytes, an image passed with it is offered beside it, and
 * text set without an image removes an earlier one.
 */
#include "runtime/clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <string>

namespace runtime {
namespace {

TEST(Clipboard, TextAndPictureGoTogether) {
    QImage board(40, 30, QImage::Format_RGB32);
    board.fill(QColor(102, 153, 255));
    // Bytes outside ASCII and CR LF line ends must come back unchanged.
    const std::string text =
        "Gr\xF6\xDF"
        "e \x80\r\n1..2..3\r\n";
    set_clipboard(text, board);
    EXPECT_TRUE(clipboard_has_text());
    EXPECT_EQ(clipboard_text(), text);
    const QImage pasted = QGuiApplication::clipboard()->image();
    ASSERT_EQ(pasted.size(), board.size());
    EXPECT_EQ(pasted.pixelColor(20, 15), QColor(102, 153, 255));
}

TEST(Clipboard, TextAloneLeavesNoPicture) {
    set_clipboard("123", QImage(4, 4, QImage::Format_RGB32));
    set_clipboard("456");
    EXPECT_EQ(clipboard_text(), "456");
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

TEST(Clipboard, ForeignTextIsReadInTheCodePage) {
    // Characters the code page cannot hold read back as "?".
    QGuiApplication::clipboard()->setText(QStringLiteral("“A” 日"));
    EXPECT_EQ(clipboard_text(),
              "\x93"
              "A\x94 ?");
    QGuiApplication::clipboard()->clear();
    // A cleared clipboard reports no text and reads as empty.
    EXPECT_FALSE(clipboard_has_text());
    EXPECT_EQ(clipboard_text(), "");
}

}  // namespace
}  // namespace runtime
