/*
 * Paints the settings window's pictures with QPainter instead of loading image files.
 * letter_mode_picture matches one of four image names, ignoring ASCII case, to a kind: digits or
 * letters, chosen or not. It then paints a rounded square holding a 3x3 block of symbols.
 * LinePreview paints a small square with two inner lines each way and a border whose width follows
 * the thickness given to set_thickness.
 */
#include "dialogs/settings_pictures.h"

#include <QPainter>

#include "utility/ascii_case.h"

namespace dialogs {

namespace {

struct PictureKind {
    bool letters = false;
    bool chosen = false;
};

// Names are compared without regard to ASCII case; any other name gives no kind.
std::optional<PictureKind> picture_kind(std::string_view name) {
    using utility::equal_ignoring_ascii_case;
    if (equal_ignoring_ascii_case(name, "~SUDOKU02.BMP")) return PictureKind{false, false};
    if (equal_ignoring_ascii_case(name, "~SUDOKU02S.BMP")) return PictureKind{false, true};
    if (equal_ignoring_ascii_case(name, "~WORDOKU02.BMP")) return PictureKind{true, false};
    if (equal_ignoring_ascii_case(name, "~WORDOKU02S.BMP")) return PictureKind{true, true};
    return std::nullopt;
}

}  // namespace

QPixmap letter_mode_picture(std::string_view image_name, int size) {
    const std::optional<PictureKind> kind = picture_kind(image_name);
    if (!kind) return {};
    QPixmap pixmap(size, size);
    // Transparent so the area outside the rounded corners shows the button behind it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 6% margin on each side; at size 40 that is 2.4, leaving a square 35.2 wide.
    const qreal margin = size * 0.06;
    const QRectF square(margin, margin, size - 2 * margin, size - 2 * margin);
    // The chosen picture is lit, the other one greyed.
    painter.setPen(QPen(kind->chosen ? QColor(0, 0, 128) : QColor(120, 120, 120), size / 24.0));
    painter.setBrush(kind->chosen ? QColor(255, 236, 150) : QColor(236, 236, 236));
    painter.drawRoundedRect(square, size * 0.08, size * 0.08);
    QFont font = painter.font();
    // A quarter of the square's height, at least 6 pixels; 35.2 / 4 gives 8.
    font.setPixelSize(qMax(6, static_cast<int>(square.height() / 4)));
    font.setBold(kind->chosen);
    painter.setFont(font);
    painter.setPen(kind->chosen ? QColor(0, 0, 128) : QColor(110, 110, 110));
    const qreal cell = square.width() / 3;
    for (int i = 0; i < 9; ++i) {
        const QRectF place(square.left() + (i % 3) * cell, square.top() + (i / 3) * cell, cell,
                           cell);
        // i = 4 falls in column 1, row 1, the centre, and draws '5' or 'E'.
        const QChar symbol = kind->letters ? QChar('A' + i) : QChar('1' + i);
        painter.drawText(place, Qt::AlignCenter, QString(symbol));
    }
    return pixmap;
}

LinePreview::LinePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("?BOX1"));
    // The preview is never smaller than its 36 by 36 hint.
    setMinimumSize(sizeHint());
}

void LinePreview::set_thickness(int thickness) {
    thickness_ = thickness;
    // Only schedules a repaint; paintEvent reads the new thickness.
    update();
}

void LinePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The square is 2 pixels smaller than the shorter side and centred in the widget.
    const int side = qMin(width(), height()) - 2;
    const QRect box((width() - side) / 2, (height() - side) / 2, side, side);
    painter.fillRect(box, Qt::white);
    painter.setPen(QPen(Qt::black, inner_line_width(), Qt::SolidLine, Qt::FlatCap));
    for (int i = 1; i < 3; ++i) {
        const int x = box.left() + box.width() * i / 3;
        const int y = box.top() + box.height() * i / 3;
        painter.drawLine(x, box.top(), x, box.bottom());
        painter.drawLine(box.left(), y, box.right(), y);
    }
    // The pen is centred on the rectangle's edge, so the rectangle is drawn half a pen width
    // inside box, with one pixel more on the right and bottom for even widths; T = 4 gives an
    // inset of (2, 2, -3, -3).
    const int half = thickness_ / 2;
    painter.setPen(QPen(Qt::black, thickness_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(box.adjusted(half, half, -half - (thickness_ & 1 ? 0 : 1),
                                  -half - (thickness_ & 1 ? 0 : 1)));
}

}  // namespace dialogs
