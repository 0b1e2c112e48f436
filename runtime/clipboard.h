// The system clipboard, with texts in Windows-1252 bytes.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

namespace runtime {

// Replaces the clipboard's contents by the text and, when given, a picture
// (the board as an image beside the puzzle's text).
void set_clipboard(std::string_view text_1252, const QImage& image = {});

// The clipboard's text; characters outside the code page become "?".
std::string clipboard_text();

bool clipboard_has_text();

}  // namespace runtime
