/*
 * Paints the program's icons in code with QPainter, six sizes each, and hands them out by image
 * name or by what they show. Every public function builds a new QIcon on each call through
 * drawn_icon, which gives each size a fresh transparent pixmap and painter, so painter transforms
 * such as the pin's rotation never carry over between sizes.
 */
#include "app/window/window_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

#include "utility/ascii_case.h"

namespace app::window {

namespace {

using Painting = std::function<void(QPainter&, qreal size)>;

// Draws the icon at the usual sizes, twice for high-density screens.
QIcon drawn_icon(const Painting& paint) {
    QIcon icon;
    // Pixel sizes, each painted separately; the painting functions scale all coordinates by size.
    for (const int size : {16, 20, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, size);
        // The painter must finish before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void paint_grid_badge(QPainter& painter, qreal size, const QColor& fill) {
    // A rounded square inset 6% on each side, with two white lines each way at its thirds that
    // stop 12% of size short of the edges, forming a 3 by 3 grid; at size 24 the square runs from
    // 1.44 to 22.56 and the lines sit at 8.48 and 15.52.
    const QRectF square(size * 0.06, size * 0.06, size * 0.88, size * 0.88);
    painter.setPen(QPen(fill.darker(160), size / 24.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(square, size * 0.16, size * 0.16);
    painter.setPen(QPen(QColor(255, 255, 255, 210), size / 20.0));
    for (int i = 1; i < 3; ++i) {
        const qreal at = square.left() + square.width() * i / 3.0;
        painter.drawLine(QPointF(at, square.top() + size * 0.12),
                         QPointF(at, square.bottom() - size * 0.12));
        const qreal down = square.top() + square.height() * i / 3.0;
        painter.drawLine(QPointF(square.left() + size * 0.12, down),
                         QPointF(square.right() - size * 0.12, down));
    }
}

void paint_solve(QPainter& painter, qreal size) {
    paint_grid_badge(painter, size, QColor(40, 110, 220));
    QPainterPath tick;
    // A yellow tick with round ends over the blue grid badge.
    tick.moveTo(size * 0.26, size * 0.52);
    tick.lineTo(size * 0.44, size * 0.70);
    tick.lineTo(size * 0.78, size * 0.30);
    painter.setPen(
        QPen(QColor(255, 214, 0), size / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

void paint_complete(QPainter& painter, qreal size) {
    // A wand with a star: the puzzle being entered is finished by the program.
    painter.setPen(QPen(QColor(90, 60, 20), size / 9.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(size * 0.18, size * 0.84), QPointF(size * 0.56, size * 0.46));
    QPainterPath star;
    const QPointF centre(size * 0.66, size * 0.34);
    // Ten points alternating radius 0.30 and 0.13 of size, stepping 36 degrees from straight up,
    // make a five-pointed star whose tips are the even i.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = (i % 2 == 0 ? 0.30 : 0.13) * size;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + radius * std::cos(angle),
                            centre.y() + radius * std::sin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    painter.setPen(QPen(QColor(170, 110, 0), size / 24.0));
    painter.setBrush(QColor(255, 200, 0));
    painter.drawPath(star);
}

void paint_cancel(QPainter& painter, qreal size) {
    painter.setPen(QPen(QColor(150, 20, 20), size / 24.0));
    painter.setBrush(QColor(215, 45, 45));
    // A red disc with a white cross over it.
    painter.drawEllipse(QRectF(size * 0.08, size * 0.08, size * 0.84, size * 0.84));
    painter.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(size * 0.34, size * 0.34), QPointF(size * 0.66, size * 0.66));
    painter.drawLine(QPointF(size * 0.66, size * 0.34), QPointF(size * 0.34, size * 0.66));
}

// A pin: lying (`pushed_in` false) or stuck upright into the board.
void paint_pin(QPainter& painter, qreal size, bool pushed_in) {
    // Rotates around the icon's centre by moving the origin to the middle, rotating and moving
    // back; pushed in, the pin stands straight with a red head, otherwise it tilts 45 degrees with
    // a blue head.
    painter.translate(size / 2, size / 2);
    painter.rotate(pushed_in ? 0 : 45);
    painter.translate(-size / 2, -size / 2);
    painter.setPen(QPen(QColor(90, 90, 90), size / 14.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(size * 0.5, size * 0.56), QPointF(size * 0.5, size * 0.94));
    const QColor head = pushed_in ? QColor(220, 40, 40) : QColor(60, 130, 220);
    painter.setPen(QPen(head.darker(150), size / 24.0));
    painter.setBrush(head);
    painter.drawRoundedRect(QRectF(size * 0.34, size * 0.06, size * 0.32, size * 0.30), size * 0.08,
                            size * 0.08);
    painter.drawRect(QRectF(size * 0.22, size * 0.36, size * 0.56, size * 0.20));
}

}  // namespace

QIcon icon_named(std::string_view image_name) {
    using utility::equal_ignoring_ascii_case;
    // Names compare without regard to ASCII case; any other name gives a null QIcon.
    if (equal_ignoring_ascii_case(image_name, "~REDIZI.GIF")) return drawn_icon(paint_solve);
    if (equal_ignoring_ascii_case(image_name, "~WIZDITTO.GIF")) return drawn_icon(paint_complete);
    if (equal_ignoring_ascii_case(image_name, "~CANCEL.GIF")) return drawn_icon(paint_cancel);
    if (equal_ignoring_ascii_case(image_name, "~PIN.ICO"))
        return drawn_icon([](QPainter& painter, qreal size) { paint_pin(painter, size, false); });
    if (equal_ignoring_ascii_case(image_name, "~PINTOP.ICO"))
        return drawn_icon([](QPainter& painter, qreal size) { paint_pin(painter, size, true); });
    return {};
}

QIcon program_icon() {
    return drawn_icon([](QPainter& painter, qreal size) {
        // The blue grid badge with a bold white 9 in its middle cell, which spans 0.36 to 0.66 of
        // size.
        paint_grid_badge(painter, size, QColor(40, 110, 220));
        QFont font("DejaVu Sans");
        font.setBold(true);
        font.setPixelSize(static_cast<int>(size * 0.36));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(size * 0.36, size * 0.36, size * 0.30, size * 0.30),
                         Qt::AlignCenter, QStringLiteral("9"));
    });
}

QIcon strike_out_icon(int digit) {
    return drawn_icon([digit](QPainter& painter, qreal size) {
        QFont font("DejaVu Sans");
        font.setBold(true);
        font.setPixelSize(static_cast<int>(size * 0.72));
        painter.setFont(font);
        painter.setPen(QColor(30, 30, 60));
        painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QString::number(digit));
        painter.setPen(QPen(QColor(200, 30, 30), size / 10.0, Qt::SolidLine, Qt::RoundCap));
        // Digit 0 is shown without the red line; every other digit is crossed at mid-height.
        if (digit == 0) return;
        painter.drawLine(QPointF(size * 0.12, size * 0.5), QPointF(size * 0.88, size * 0.5));
    });
}

QIcon colour_icon(const QColor& colour) {
    return drawn_icon([colour](QPainter& painter, qreal size) {
        // A rounded swatch inset 12%, outlined in dark grey.
        painter.setPen(QPen(QColor(60, 60, 60), size / 16.0));
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(size * 0.12, size * 0.12, size * 0.76, size * 0.76),
                                size * 0.14, size * 0.14);
    });
}

}  // namespace app::window
