/*
 * A proxy over a fresh instance of the application's style that draws menu labels made of runs in
 * different fonts and can give menus a chosen background. fill_menu registers each mixed-font
 * action's runs with set_runs. When an item is painted, drawControl lets the base style draw it
 * without its label and then draws the runs at the column where the base style would have put the
 * label; that column is found by drawing probe items. sizeFromContents widens items so the runs
 * fit. polish sets a palette colour that, after the style's own tinting, shows the wanted
 * background.
 */
#include "runtime/menu_style.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QtMath>
#include <algorithm>

namespace runtime {
namespace {

// With the mnemonic flag, "&" markers are not measured as characters, which matches how the label
// is shown.
constexpr int kLabelFlags = Qt::TextShowMnemonic | Qt::TextSingleLine;

QString label_part(const QString& item_text) {
    // Everything before the first tab, or the whole text when there is none.
    return item_text.section(QLatin1Char('\t'), 0, 0);
}

// The item's text with an empty label: the shortcut text stays in place.
QString without_label(const QString& item_text) {
    const qsizetype tab = item_text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QString() : item_text.mid(tab);
}

// The text as a label shows it: "&" marks the mnemonic, "&&" stands for "&".
QString shown_text(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone trailing "&" is dropped; e.g. "A&&b&c&" shows as "A&bc".
        if (text[i] == QLatin1Char('&') && ++i == text.size()) break;
        shown += text[i];
    }
    return shown;
}

QFont run_font(const QFont& menu_font, const StyledRun& run) {
    QFont font = menu_font;
    // An empty face keeps the menu's font.
    if (!run.font_face.isEmpty()) font.setFamilies({run.font_face});
    return font;
}

QPalette with_background(QPalette palette, const QColor& colour) {
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        palette.setColor(role, colour);
    }
    return palette;
}

// Measured as a whole, as the menu measures a plain label.
QSize runs_size(const std::vector<StyledRun>& runs, const QFont& menu_font) {
    qreal width = 0;
    // The height starts from the menu font, so runs in smaller fonts never make the item lower.
    int height = QFontMetrics(menu_font).height();
    for (const StyledRun& run : runs) {
        const QFont font = run_font(menu_font, run);
        width += QFontMetricsF(font).size(kLabelFlags, run.text).width();
        height = std::max(height, QFontMetrics(font).height());
    }
    // The width is summed in fractions and rounded up once at the end.
    return {qCeil(width), height};
}

}  // namespace

MenuStyle::MenuStyle(const QColor& background)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), background_(background) {}

void MenuStyle::set_runs(const QAction* action, std::vector<StyledRun> runs) {
    // Replaces any runs set earlier for the action; the pointer serves only as a key here.
    runs_[action] = std::move(runs);
}

void MenuStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (!background_.isValid() || qobject_cast<QMenu*>(widget) == nullptr) return;
    // The corrected colour is found once, at the first menu polished, and reused for every later
    // menu.
    if (!palette_background_.isValid()) palette_background_ = palette_colour_for(*widget);
    widget->setPalette(with_background(widget->palette(), palette_background_));
}

// Styles derive the menu background from the palette (Fusion lightens the
// base colour a little), so the palette colour that shows the wanted colour is
// found by drawing the menu panel and correcting the difference.
QColor MenuStyle::palette_colour_for(const QWidget& menu) const {
    QStyleOption probe;
    probe.initFrom(&menu);
    // A small rectangle is enough, because only its centre pixel is read.
    probe.rect = QRect(0, 0, 32, 16);
    QColor candidate = background_;
    // At most eight rounds; after the last, the latest candidate is returned even if it does not
    // yet match.
    for (int round = 0; round < 8; ++round) {
        probe.palette = with_background(menu.palette(), candidate);
        QImage image(probe.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QProxyStyle::drawPrimitive(PE_PanelMenu, &probe, &painter, &menu);
        painter.end();
        const QColor shown = image.pixelColor(probe.rect.center());
        if (shown.alpha() != 255) return background_;  // the style paints no background
        // The comparison ignores alpha; a match ends the search with the current candidate.
        if (shown.rgb() == background_.rgb()) break;
        const auto corrected = [](int now, int wanted, int got) {
            // Shifts each channel by the error seen, clamped to 0..255; e.g. wanting 200 when
            // candidate 200 shows as 210 gives 190 for the next round.
            return std::clamp(now + wanted - got, 0, 255);
        };
        candidate.setRgb(corrected(candidate.red(), background_.red(), shown.red()),
                         corrected(candidate.green(), background_.green(), shown.green()),
                         corrected(candidate.blue(), background_.blue(), shown.blue()));
    }
    return candidate;
}

const std::vector<StyledRun>* MenuStyle::runs_of(const QAction* action) const {
    const auto found = runs_.find(action);
    return found == runs_.end() ? nullptr : &found->second;
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const auto* menu = qobject_cast<const QMenu*>(widget);
    const std::vector<StyledRun>* runs = nullptr;
    if (element == CE_MenuItem && item != nullptr && menu != nullptr) {
        // The option does not name its action, so the action is found from the centre of the item
        // rectangle.
        runs = runs_of(menu->actionAt(option->rect.center()));
    }
    if (runs == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The copy keeps the shortcut text after its tab, so the base style draws everything but the
    // label.
    QStyleOptionMenuItem bare = *item;
    bare.text = without_label(item->text);
    QProxyStyle::drawControl(element, &bare, painter, widget);
    draw_runs(*runs, *item, painter, widget);
}

// Where the base style starts a label in an item of this geometry: the first
// column in which a probe label changes the drawing, less the probe glyph's
// own left bearing.
int MenuStyle::label_start(const QStyleOptionMenuItem& item, const QWidget* widget) const {
    // The cache key holds every value of the option that can move the label column, so the two
    // probe drawings are made once per distinct geometry.
    const auto key = std::make_tuple(item.rect.width(), item.rect.height(), item.maxIconWidth,
                                     item.reservedShortcutWidth, item.menuHasCheckableItems);
    if (const auto found = label_starts_.find(key); found != label_starts_.end()) {
        return found->second;
    }
    QStyleOptionMenuItem probe = item;
    // The probe is drawn unselected and unchecked at the origin, so only the label differs between
    // the two images.
    probe.rect.moveTopLeft({0, 0});
    probe.state &= ~State_Selected;
    probe.checked = false;
    probe.text.clear();
    const auto draw = [&](const QString& text) {
        QImage image(probe.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        probe.text = text;
        QPainter painter(&image);
        QProxyStyle::drawControl(CE_MenuItem, &probe, &painter, widget);
        return image;
    };
    const QImage bare = draw({});
    const QImage labelled = draw(QStringLiteral("H"));
    int start = 0;
    // Columns are scanned from the left; e.g. a first differing column of 28 with a left bearing
    // of 1 gives a label start of 27.
    for (int x = 0; x < bare.width() && start == 0; ++x) {
        for (int y = 0; y < bare.height(); ++y) {
            if (bare.pixel(x, y) != labelled.pixel(x, y)) {
                start = std::max(0, x - QFontMetrics(item.font).leftBearing(QLatin1Char('H')));
                break;
            }
        }
    }
    label_starts_[key] = start;
    return start;
}

void MenuStyle::draw_runs(const std::vector<StyledRun>& runs, const QStyleOptionMenuItem& item,
                          QPainter* painter, const QWidget* widget) const {
    const bool enabled = (item.state & State_Enabled) != 0;
    const bool selected = (item.state & State_Selected) != 0;
    // One baseline for all runs, the tallest run centred in the item.
    int ascent = 0;
    int descent = 0;
    for (const StyledRun& run : runs) {
        const QFontMetrics metrics(run_font(item.font, run));
        ascent = std::max(ascent, metrics.ascent());
        descent = std::max(descent, metrics.descent());
    }
    // e.g. an item 22 pixels high at top 100, with ascent 13 and descent 3, gives the baseline 100
    // + 3 + 13 = 116.
    const int baseline = item.rect.top() + (item.rect.height() - ascent - descent) / 2 + ascent;
    painter->save();
    // The text colour follows the item's state: highlighted text on a selected item, and the
    // disabled group when the item is greyed.
    painter->setPen(item.palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                       selected ? QPalette::HighlightedText : QPalette::Text));
    qreal x = item.rect.left() + label_start(item, widget);
    for (const StyledRun& run : runs) {
        const QFont font = run_font(item.font, run);
        painter->setFont(font);
        // drawText at a point does no mnemonic handling, so the ampersands are removed here
        // instead.
        painter->drawText(QPointF(x, baseline), shown_text(run.text));
        // Advances by the same measure runs_size uses, so drawing and sizing agree.
        x += QFontMetricsF(font).size(kLabelFlags, run.text).width();
    }
    painter->restore();
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const auto* menu = qobject_cast<const QMenu*>(widget);
    if (type != CT_MenuItem || item == nullptr || menu == nullptr) {
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    // The menu measured the plain label; make room for the widest of the
    // items that share this text.
    QSize contents = size;
    const QString label = label_part(item->text);
    const int plain_width = item->fontMetrics.size(kLabelFlags, label).width();
    // The option has no action, so items are matched by text: only actions whose whole text equals
    // this item's count.
    for (const QAction* action : menu->actions()) {
        const auto* runs = runs_of(action);
        if (runs == nullptr || action->text() != item->text) continue;
        const QSize wanted = runs_size(*runs, item->font);
        // e.g. a measured width of 120 with a plain label 60 wide and runs 75 wide gives 135.
        contents.rwidth() = std::max(contents.width(), size.width() - plain_width + wanted.width());
        contents.rheight() = std::max(contents.height(), wanted.height());
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

}  // namespace runtime
