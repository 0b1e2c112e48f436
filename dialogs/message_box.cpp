/*
 * Shows the program's own message box in place of the runtime's message call. MessageBox falls
 * back to the runtime's standard box when there is no QApplication, when the application is
 * closing down, or when nobody sees the screen and no watcher is set. Calls from other threads are
 * run on the main thread, and the calling thread waits for them. The captions and the test watcher
 * live in one shared static state: InstallMessageBox sets the captions and watch_message_boxes
 * sets the watcher. MessageBoxWindow gets its rows and buttons from the message rules, measures
 * the text and places every part in dialog units converted to pixels.
 */
#include "dialogs/message_box.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <utility>

#include "dialogs/apply_skin.h"
#include "runtime/current_event.h"
#include "runtime/dialog_units.h"
#include "runtime/screen_presence.h"
#include "runtime/text_codec.h"

namespace dialogs {
namespace {

using runtime::units_to_pixels_across;
using runtime::units_to_pixels_down;

// The window's design, in dialog units.
constexpr int kDesignWidth = 150;
constexpr int kIconLeft = 2, kIconTop = 4, kIconSize = 40;
constexpr int kTextTop = 4, kLineHeight = 10, kTextGap = 4, kRightMargin = 3;
constexpr int kButtonWidth = 54, kButtonHeight = 14, kButtonGap = 2, kButtonsFromBottom = 24;
constexpr int kButtonRowMargin = 6;
constexpr int kPlainUnitsPerCharacter = 4;

constexpr const char* kSystemErrorLine = "!!  SYSTEM  ERROR.   RESTART PROGRAM !!";

// The captions set by InstallMessageBox and the test watcher. One function-local static holds both
// for every box.
struct MessageBoxState {
    MessageCaptions captions;
    MessageBoxWatcher watcher;
};

MessageBoxState& box_state() {
    static MessageBoxState state;
    return state;
}

// Error and None both fall through to the critical icon. None only reaches here in plain mode.
QStyle::StandardPixmap standard_icon(runtime::MessageIcon icon) {
    switch (icon) {
        case runtime::MessageIcon::Information:
            return QStyle::SP_MessageBoxInformation;
        case runtime::MessageIcon::Warning:
            return QStyle::SP_MessageBoxWarning;
        case runtime::MessageIcon::Question:
            return QStyle::SP_MessageBoxQuestion;
        case runtime::MessageIcon::Error:
        case runtime::MessageIcon::None:
            break;
    }
    return QStyle::SP_MessageBoxCritical;
}

// The window the box belongs to: the caller's, else the modal or active one.
QWidget* owner_of(const runtime::MessageRequest& request) {
    if (request.parent != nullptr) return request.parent->window();
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(const runtime::MessageRequest& request,
                                   const MessageCaptions& captions, bool plain, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("P1$WINDOW"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(request.caption.empty() ? QStringLiteral("ReDiZi")
                                           : runtime::from_1252(request.caption));
    setFont(plain ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QApplication::font());

    // A plain box always gets an icon, the critical one when the request asks for none.
    if (request.icon != runtime::MessageIcon::None || plain) {
        icon_ = new QLabel(this);
        icon_->setObjectName(QStringLiteral("?IMAGE1"));
        icon_->setAlignment(Qt::AlignCenter);
        const int side =
            std::min(units_to_pixels_across(kIconSize), units_to_pixels_down(kIconSize));
        // The pixmap is three quarters of the smaller side of the icon area in pixels, which
        // leaves a margin inside its label.
        icon_->setPixmap(style()->standardIcon(standard_icon(request.icon)).pixmap(side * 3 / 4));
    }
    build_lines(request, plain);
    const std::vector<MessageButton> buttons =
        message_buttons(request.buttons, request.button_texts, captions);
    build_buttons(buttons, !request.button_texts.empty());
    // message_buttons returns at least one button for a mask. default_button_index falls back to
    // 0, which then indexes the first button.
    default_index_ = default_button_index(buttons, request.default_button);
    buttons_[default_index_]->setDefault(true);

    int text_width = 0;
    // Plain mode estimates the width at 4 dialog units per character of the longest row. Otherwise
    // the font measures each row.
    if (plain) {
        std::size_t longest = 0;
        for (const QLabel* label : lines_)
            longest = std::max(longest, static_cast<std::size_t>(label->text().size()));
        text_width = units_to_pixels_across(kPlainUnitsPerCharacter * static_cast<int>(longest));
    } else {
        for (const QLabel* label : lines_)
            text_width = std::max(text_width, fontMetrics().horizontalAdvance(label->text()));
    }
    // Centring applies only to a single source line with no icon.
    place(text_width, icon_ == nullptr && line_count_ == 1);
    // Only the normal look takes the skin; plain mode keeps the system font and colours.
    if (!plain) ApplySkin(*this, nullptr, false);
    buttons_[default_index_]->setFocus(Qt::OtherFocusReason);
}

void MessageBoxWindow::build_lines(const runtime::MessageRequest& request, bool plain) {
    const std::vector<std::string> split = split_message_lines(request.text);
    // Counts the rows before arranging. The arranged slots are fixed in number, so their count
    // cannot tell a one-line message.
    line_count_ = split.size();
    const MessageLines shown = arrange_message_lines(split);
    // A label is made for every slot, empty ones too, so rows keep their fixed places.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto* label = new QLabel(runtime::from_1252(shown[i]), this);
        label->setObjectName(QStringLiteral("?STR%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        lines_.push_back(label);
    }
    if (plain) {
        // In plain mode the last slot is overwritten with the system-error line, centred.
        lines_.back()->setText(QString::fromLatin1(kSystemErrorLine));
        lines_.back()->setAlignment(Qt::AlignCenter);
    }
}

void MessageBoxWindow::build_buttons(const std::vector<MessageButton>& buttons, bool text_buttons) {
    // Mask buttons are named after their bit, text buttons after their place.
    static const char* const kMaskNames[] = {"?OK",    "?YES",    "?NO",    "?ABORT",
                                             "?RETRY", "?IGNORE", "?CANCEL"};
    static const char* const kTextNames[] = {"?OK",   "?YES",  "?BTN3", "?NO",
                                             "?BTN5", "?BTN6", "?BTN7", "?ABORT"};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const MessageButton& wanted = buttons[i];
        auto* button = new QPushButton(runtime::from_1252(wanted.caption), this);
        // Mask results are single bits, so the bit index picks the name: 1 gives "?OK" and 64 (bit
        // 6) gives "?CANCEL". Text buttons are named by position instead.
        const int bit = std::countr_zero(static_cast<unsigned>(wanted.result));
        button->setObjectName(QString::fromLatin1(text_buttons ? kTextNames[i] : kMaskNames[bit]));
        button->setEnabled(wanted.enabled);
        // With auto-default off, Enter goes only to the one default button set by the constructor.
        button->setAutoDefault(false);
        // Each click ends the dialog with that button's result, which exec then returns.
        connect(button, &QPushButton::clicked, this,
                [this, result = wanted.result] { done(result); });
        buttons_.push_back(button);
        results_.push_back(wanted.result);
    }
}

void MessageBoxWindow::place(int text_width, bool centred) {
    const QFontMetrics metrics = fontMetrics();
    // Rows are at least the design height of 10 units, or the font height plus 2 when that is
    // larger.
    const int line_height = std::max(units_to_pixels_down(kLineHeight), metrics.height() + 2);
    const int text_left = units_to_pixels_across(kTextGap) +
                          (icon_ != nullptr ? units_to_pixels_across(kIconLeft + kIconSize) : 0);
    // The content ends at the bottom of the text rows or of the icon, whichever is lower.
    int content_bottom = units_to_pixels_down(kTextTop) + line_height * int(lines_.size());
    if (icon_ != nullptr)
        content_bottom = std::max(content_bottom, units_to_pixels_down(kIconTop + kIconSize));

    // Buttons keep their design size unless a caption needs more.
    int button_width = units_to_pixels_across(kButtonWidth);
    // Every button takes the widest caption's size hint, so the row stays even.
    for (const QPushButton* button : buttons_)
        button_width = std::max(button_width, button->sizeHint().width());
    const int button_height = std::max(units_to_pixels_down(kButtonHeight), metrics.height() + 6);
    const int step = button_width + units_to_pixels_across(kButtonGap);
    const int row = step * int(buttons_.size());

    // The box is as wide as the largest of the design width, the text with its margins and the
    // button row with its margin.
    const int width = std::max({units_to_pixels_across(kDesignWidth),
                                text_left + text_width + units_to_pixels_across(kRightMargin),
                                row + units_to_pixels_across(kButtonRowMargin)});
    // Keeps the design's 10-unit gap (24 - 14) below the buttons when taller buttons push them up.
    const int from_bottom =
        std::max(units_to_pixels_down(kButtonsFromBottom),
                 button_height + units_to_pixels_down(kButtonsFromBottom - kButtonHeight));
    const int height = content_bottom + units_to_pixels_down(kTextGap) + from_bottom;
    setFixedSize(width, height);

    if (icon_ != nullptr)
        icon_->setGeometry(units_to_pixels_across(kIconLeft), units_to_pixels_down(kIconTop),
                           units_to_pixels_across(kIconSize), units_to_pixels_down(kIconSize));
    const int line_width = width - units_to_pixels_across(kRightMargin) - text_left;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        lines_[i]->setGeometry(text_left, units_to_pixels_down(kTextTop) + line_height * int(i),
                               line_width, line_height);
    // A single line sits in slot 2 (the third label), where arrange_message_lines puts it.
    if (centred) lines_[2]->setAlignment(Qt::AlignCenter);
    // Centres the button row. For example, width 340 and a row of 300 start it at 20 pixels plus
    // half a gap.
    const int first = (width - row) / 2 + units_to_pixels_across(kButtonGap / 2);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setGeometry(first + step * int(i), height - from_bottom, button_width,
                                 button_height);
}

// `number` is 1-based, and at() throws when it is outside the rows.
QString MessageBoxWindow::line(int number) const {
    return lines_.at(static_cast<std::size_t>(number - 1))->text();
}

QWidget* MessageBoxWindow::text_line(int number) const {
    return lines_.at(static_cast<std::size_t>(number - 1));
}

// A result with no button is ignored.
void MessageBoxWindow::press(int result) {
    const auto found = std::find(results_.begin(), results_.end(), result);
    if (found != results_.end()) buttons_[std::size_t(found - results_.begin())]->click();
}

void MessageBoxWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The box cannot stay minimised: a minimise is undone as soon as it happens.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

// Escape and the close button end the box with the cancel result.
void MessageBoxWindow::reject() {
    done(runtime::message_button::kCancel);
}

// Captions are refreshed on every call. The current-event watch and the hook are set up only on
// the first, full install.
void InstallMessageBox(const LanguageModule& language, bool refresh_only) {
    box_state().captions = message_captions(language);
    if (refresh_only) return;
    runtime::watch_current_event();
    runtime::set_message_hook(MessageBox);
}

void RemoveMessageBox() {
    runtime::set_message_hook({});
}

int MessageBox(const runtime::MessageRequest& request) {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application == nullptr || QCoreApplication::closingDown())
        return runtime::standard_message(request);
    // BlockingQueuedConnection makes the caller wait, so the captured `result` is written before
    // it is returned.
    if (QThread::currentThread() != application->thread()) {
        int result = runtime::message_button::kCancel;
        QMetaObject::invokeMethod(
            application, [&] { result = MessageBox(request); }, Qt::BlockingQueuedConnection);
        return result;
    }
    // Requests made while a window-state event is being handled get the plain look.
    const bool plain = runtime::handling_window_state_event();
    const MessageBoxState& state = box_state();
    // A set watcher forces the program's own box even where nobody sees the screen, so tests can
    // answer it.
    if (!state.watcher && runtime::nobody_sees_the_screen())
        return runtime::standard_message(request);
    MessageBoxWindow box(request, state.captions, plain, owner_of(request));
    // A zero-delay timer fires once exec's event loop runs, so the watcher gets the box already
    // open. Because the timer is tied to the box, it goes away with the box.
    if (state.watcher)
        QTimer::singleShot(0, &box, [&box, watcher = state.watcher] { watcher(box); });
    return box.exec();
}

MessageBoxWatcher watch_message_boxes(MessageBoxWatcher watcher) {
    // Returns the replaced watcher so a test can restore it.
    return std::exchange(box_state().watcher, std::move(watcher));
}

}  // namespace dialogs
