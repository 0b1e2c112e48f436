#include "dialogs/apply_skin.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

#include "dialogs/skin.h"

namespace dialogs {

namespace {

// Paints the wallpaper under the window's own painting, and keeps tooltips
// hidden while tips are off. It keeps the skin it was applied with, so that a
// preview's skin stays on the window after the program's values are restored.
class SkinFilter : public QObject {
  public:
    explicit SkinFilter(QWidget& window) : QObject(&window) {
        setObjectName(QStringLiteral("skin"));
    }

    static SkinFilter& of(QWidget& window) {
        auto* filter =
            window.findChild<SkinFilter*>(QStringLiteral("skin"), Qt::FindDirectChildrenOnly);
        if (filter == nullptr) {
            filter = new SkinFilter(window);
            window.installEventFilter(filter);
        }
        return *filter;
    }

    void set_skin(SkinKind skin) { skin_ = skin; }
    void set_tips_hidden(bool hidden) { tips_hidden_ = hidden; }
    // Controls send their tooltip requests through the filter too.
    void watch(QWidget& control) {
        control.removeEventFilter(this);
        control.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) return tips_hidden_;
        if (event->type() == QEvent::Paint && watched == parent()) {
            auto& window = static_cast<QWidget&>(*parent());
            QPainter painter(&window);
            paint_skin(painter, window.rect(), skin_);
        }
        return false;
    }

  private:
    SkinKind skin_ = SkinKind::Blue;
    bool tips_hidden_ = false;
};

// The colour of window texts: FontColor when 1 or more, else the skin's;
// the system's when neither sets one.
QColor text_colour(const QWidget& widget, QPalette::ColorRole role) {
    const std::int32_t font_colour = skin_options().font_colour;
    const std::int32_t value = font_colour >= 1 ? font_colour : current_skin().text_colour;
    return value >= 0 ? colour_of_value(value) : QApplication::palette(&widget).color(role);
}

// Disabled controls keep a dimmer text, so that they still look disabled.
void set_text_colour(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles) {
    QPalette palette = widget.palette();
    const QPalette system = QApplication::palette(&widget);
    for (const QPalette::ColorRole role : roles) {
        const QColor colour = text_colour(widget, role);
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
        QColor dimmed = colour;
        dimmed.setAlpha(120);
        palette.setColor(QPalette::Disabled, role,
                         colour == system.color(QPalette::Active, role)
                             ? system.color(QPalette::Disabled, role)
                             : dimmed);
    }
    widget.setPalette(palette);
    widget.setAutoFillBackground(false);
}

// Faces of buttons and tab sheets: under light text a face of the skin's own
// colour, so that the text stays legible; dark text keeps the system's faces.
void set_face(QWidget& widget) {
    const QPalette system = QApplication::palette(&widget);
    const QColor text = text_colour(widget, QPalette::ButtonText);
    const bool light_text = text != system.color(QPalette::ButtonText) && text.lightness() >= 128;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Button, light_text ? skin_face(skin_of(current_skin().image))
                                                  : system.color(QPalette::Button));
    widget.setPalette(palette);
}

void give_hand_cursor(QWidget& widget) {
    if (!widget.testAttribute(Qt::WA_SetCursor)) widget.setCursor(Qt::PointingHandCursor);
}

void set_list_colours(QWidget& list) {
    const SkinOptions& options = skin_options();
    const QPalette system = QApplication::palette(&list);
    QPalette palette = list.palette();
    const auto set = [&](QPalette::ColorRole role, std::int32_t value) {
        palette.setColor(role, value >= 0 ? colour_of_value(value) : system.color(role));
    };
    set(QPalette::Base, options.list_fill);
    set(QPalette::Text, options.list_text);
    set(QPalette::Highlight, options.list_selected_fill);
    set(QPalette::HighlightedText, options.list_selected_text);
    list.setPalette(palette);
}

void skin_button(QAbstractButton& button, bool cursors) {
    set_text_colour(button, {QPalette::ButtonText, QPalette::WindowText});
    set_face(button);
    if (!cursors) return;
    bool flat = false;
    if (auto* push = qobject_cast<QPushButton*>(&button)) {
        if (!push->icon().isNull()) push->setFlat(true);
        flat = push->isFlat();
    } else if (auto* tool = qobject_cast<QToolButton*>(&button)) {
        if (!tool->icon().isNull()) tool->setAutoRaise(true);
        flat = tool->autoRaise();
    }
    if (flat) give_hand_cursor(button);
}

void skin_control(QWidget& control, bool cursors) {
    if (qobject_cast<QCheckBox*>(&control) != nullptr ||
        qobject_cast<QRadioButton*>(&control) != nullptr) {
        set_text_colour(control, {QPalette::WindowText, QPalette::ButtonText});
        if (cursors) give_hand_cursor(control);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        skin_button(*button, cursors);
    } else if (qobject_cast<QLabel*>(&control) != nullptr ||
               qobject_cast<QGroupBox*>(&control) != nullptr) {
        set_text_colour(control, {QPalette::WindowText});
    } else if (qobject_cast<QTabWidget*>(&control) != nullptr) {
        // A sheet of tabs is a group that holds pages.
        set_text_colour(control, {QPalette::WindowText, QPalette::ButtonText});
        set_face(control);
    } else if (qobject_cast<QAbstractItemView*>(&control) != nullptr ||
               qobject_cast<QComboBox*>(&control) != nullptr) {
        set_list_colours(control);
    }
}

}  // namespace

void ApplySkin(QWidget& window, QWidget* control, bool cursors) {
    SkinFilter& filter = SkinFilter::of(window);
    const bool tips_hidden = !skin_options().show_tips;
    if (control != nullptr) {
        skin_control(*control, cursors);
        if (tips_hidden) filter.watch(*control);
        return;
    }
    filter.set_skin(skin_of(current_skin().image));
    filter.set_tips_hidden(tips_hidden);
    QPalette palette = window.palette();
    palette.setColor(QPalette::WindowText, text_colour(window, QPalette::WindowText));
    window.setPalette(palette);
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if ((*it)->isWindow()) continue;  // a window of its own paints itself
        skin_control(**it, cursors);
        filter.watch(**it);
    }
    window.update();
}

}  // namespace dialogs
