/*
 * Puts Windows-1252 text, with an optional image, on the system clipboard and reads the text back,
 * converting through the program's code page functions.
 */
#include "runtime/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "runtime/text_codec.h"

namespace runtime {

void set_clipboard(std::string_view text_1252, const QImage& image) {
    auto* data = new QMimeData;
    data->setText(from_1252(text_1252));
    // A null image adds no image format, so the clipboard then offers only the text.
    if (!image.isNull()) data->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(data);  // takes the data
}

std::string clipboard_text() {
    return to_1252(QGuiApplication::clipboard()->text());
}

bool clipboard_has_text() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

}  // namespace runtime
