/*
 * Builds every widget the control list names, keeps them in an array indexed by control number,
 * and turns clicks into the pressed signal with the number and whether it was a right click. Texts
 * come from the language module through ButtonText, which converts from Windows-1252 and sets the
 * text, tooltip, icon and accessible names of one button. apply_texts walks the list again after
 * construction and leaves the OK button to set_ok_button. Strike-out and colour buttons have no
 * language text of their own: their faces are drawn icons and their tooltips are built in code.
 */
#include "app/window/window_controls.h"

#include <QString>

#include "app/window/window_icons.h"
#include "runtime/text_codec.h"

namespace app::window {

namespace {

using dialogs::LangKey;

// A button as the language module fills it: text, tooltip and icon.
class ButtonText : public dialogs::TextControl {
  public:
    // Fills one button for one call into the language module; show_tips and the duration affect
    // only the tooltip.
    ButtonText(QAbstractButton& button, bool show_tips, int tip_milliseconds)
        : button_(button), show_tips_(show_tips), tip_milliseconds_(tip_milliseconds) {}

    void set_text(std::string_view text) override {
        QString shown = runtime::from_1252(text).trimmed();
        // The accessible name is taken before ampersands are doubled, so it keeps a single "&"
        // while the button shows a literal ampersand instead of underlining the next letter as a
        // mnemonic.
        button_.setAccessibleName(shown);
        button_.setText(shown.replace('&', QStringLiteral("&&")));
    }
    void set_tooltip(std::string_view text) override {
        // Line ends become plain newlines; the accessible description is kept even when tips are
        // off and the visible tooltip is set empty.
        const QString tip = runtime::from_1252(text).replace(QStringLiteral("\r\n"), "\n");
        button_.setAccessibleDescription(tip.trimmed());
        button_.setToolTip(show_tips_ ? tip : QString());
        button_.setToolTipDuration(tip_milliseconds_);
    }
    void set_icon(std::string_view image_name) override { button_.setIcon(icon_named(image_name)); }

  private:
    QAbstractButton& button_;
    bool show_tips_;
    int tip_milliseconds_;
};

// Markers are the strike-out buttons (from kStrikeOut0 up to below kColourWhite) and the colour
// buttons (kColourWhite to kColourPurple), taken as one unbroken range of control numbers.
bool is_marker(int number) {
    return number >= control::kStrikeOut0 && number <= control::kColourPurple;
}

}  // namespace

// Widgets are made with the window as parent, so the window owns and deletes them; this object is
// the window's child too.
WindowControls::WindowControls(QWidget* window) : QObject(window) {
    for (const ControlSpec& spec : control_list()) make_control(window, spec);
}

void WindowControls::make_control(QWidget* window, const ControlSpec& spec) {
    QWidget* made = nullptr;
    switch (spec.kind) {
        case ControlKind::Button: {
            auto* button = new CommandButton(window);
            // Tab reaches every button; a click leaves the keys where they
            // were, normally with the board.
            button->setFocusPolicy(Qt::TabFocus);
            // Not an auto-default button, so Enter in the window does not press it.
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this,
                    [this, number = spec.number] { emit pressed(number, false); });
            // Only controls with a right-click action listen for right_clicked; the others ignore
            // right clicks.
            if (has_right_click(spec.number))
                connect(button, &CommandButton::right_clicked, this,
                        [this, number = spec.number] { emit pressed(number, true); });
            made = button;
            break;
        }
        case ControlKind::CheckBox: {
            auto* box = new CommandCheckBox(window);
            box->setFocusPolicy(Qt::TabFocus);
            // The window decides the state: a refused click must not tick it.
            connect(box, &QCheckBox::clicked, this, [this, box, number = spec.number](bool ticked) {
                // Qt has already toggled the box when clicked fires; setting the opposite value
                // undoes that, so the tick changes only when the window sets it after handling
                // pressed.
                box->setChecked(!ticked);
                emit pressed(number, false);
            });
            if (spec.number == control::kStayOnTop) {
                // The pin icon shows the state, as a pushed-in or a lying pin.
                box->setStyleSheet(
                    QStringLiteral("QCheckBox { spacing: 0px; }"
                                   "QCheckBox::indicator { width: 0px; height: 0px; border: none; "
                                   "image: none; }"));
            }
            made = box;
            break;
        }
        case ControlKind::Progress:
            progress_ = new QProgressBar(window);
            // Values are percentages.
            progress_->setRange(0, 100);
            progress_->setTextVisible(false);
            made = progress_;
            break;
        case ControlKind::Text: {
            auto* label = new QLabel(window);
            // The time display is centred; any other text control is taken as the information
            // line, hidden until used, wrapping plain text with a 4-pixel indent.
            if (spec.number == control::kTimeUsed) {
                time_used_ = label;
                label->setAlignment(Qt::AlignCenter);
            } else {
                string_info_ = label;
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                label->setTextFormat(Qt::PlainText);
                label->setWordWrap(true);
                label->setIndent(4);
                label->hide();
            }
            label->setAutoFillBackground(true);
            made = label;
            break;
        }
        // Kinds without a widget leave made null, so widget() returns nullptr for their numbers.
        default:
            break;
    }
    if (made != nullptr)
        made->setObjectName(
            QString::fromLatin1(spec.label.data(), static_cast<qsizetype>(spec.label.size())));
    // at() throws std::out_of_range for a number above kCount; the array has kCount + 1 slots, so
    // kCount itself is a valid index.
    widgets_.at(static_cast<std::size_t>(spec.number)) = made;

    // Strike-out faces show the digit number - kStrikeOut0, so kStrikeOut0 gets the plain 0 face
    // and kStrikeOut0 + 3 a crossed 3; colour buttons take the swatch at index number -
    // kColourWhite of mark_colours.
    if (spec.number >= control::kStrikeOut0 && spec.number < control::kColourWhite) {
        button(spec.number)->setIcon(strike_out_icon(spec.number - control::kStrikeOut0));
    } else if (spec.number >= control::kColourWhite && spec.number <= control::kColourPurple) {
        const MarkColour& mark =
            mark_colours()[static_cast<std::size_t>(spec.number - control::kColourWhite)];
        button(spec.number)->setIcon(colour_icon(QColor(mark.red, mark.green, mark.blue)));
    }
}

CommandButton* WindowControls::button(int number) const {
    // qobject_cast gives nullptr when the slot is empty or holds a widget of another class.
    return qobject_cast<CommandButton*>(widget(number));
}

QCheckBox* WindowControls::check_box(int number) const {
    return qobject_cast<QCheckBox*>(widget(number));
}

std::string WindowControls::tooltip_argument(const dialogs::LanguageModule& language,
                                             const ControlSpec& spec) const {
    switch (spec.tip) {
        case TipShortcut::None:
            return {};
        case TipShortcut::Fixed:
            return std::string(spec.shortcut);
        case TipShortcut::CtrlLetter:
            break;
    }
    // CtrlLetter: the language's word for Ctrl without trailing blanks, a plus and the letter;
    // with a Ctrl text of "Ctrl " and the shortcut "S" this gives "   Ctrl+S", or "Ctrl+S" for the
    // New button.
    std::string shortcut = language.GetLangText(LangKey::BtnCtrl);
    while (!shortcut.empty() && shortcut.back() == ' ') shortcut.pop_back();
    shortcut += "+";
    shortcut += spec.shortcut;
    // The New button's tip already has the blanks before its "%s".
    if (spec.text != LangKey::BtnNew) shortcut.insert(0, "   ");
    return shortcut;
}

std::string WindowControls::marker_tooltip(const dialogs::LanguageModule& language,
                                           const ControlSpec& spec) const {
    std::string tip = language.GetLangText(*spec.text);
    // Strike-out tips end in their digit, so kStrikeOut0 + 4 gets " 4"; colour tips end in the
    // colour's Alt letter inside " (Alt+" and ")".
    if (spec.number < control::kColourWhite) {
        tip += ' ';
        tip += static_cast<char>('0' + spec.number - control::kStrikeOut0);
        return tip;
    }
    const auto colour = static_cast<std::size_t>(spec.number - control::kColourWhite);
    tip += " (Alt+";
    tip += mark_colours()[colour].letter;
    tip += ')';
    return tip;
}

void WindowControls::apply_texts(const dialogs::LanguageModule& language, LangKey ok_key,
                                 bool show_tips, int tip_milliseconds) {
    // Kept for set_ok_button, which can be called again later without the tip setting.
    show_tips_ = show_tips;
    for (const ControlSpec& spec : control_list()) {
        auto* target = qobject_cast<QAbstractButton*>(widget(spec.number));
        // Skips non-button controls, controls with no language text (which also keeps
        // marker_tooltip from dereferencing an empty text), and the OK button, which set_ok_button
        // fills below.
        if (target == nullptr || !spec.text || spec.number == control::kOk) continue;
        ButtonText text(*target, show_tips, tip_milliseconds);
        if (is_marker(spec.number)) {
            // Icon-only buttons: the tooltip names what they do.
            const std::string tip = marker_tooltip(language, spec);
            text.set_tooltip(tip);
            // The icon-only button's accessible name is its tooltip, trimmed.
            target->setAccessibleName(runtime::from_1252(tip).trimmed());
            continue;
        }
        // The shortcut argument fills the text's "%s"; the one ButtonText goes in both target
        // places, so whatever the module sets lands on this button.
        language.GetLangText(*spec.text, tooltip_argument(language, spec), std::int64_t{0}, &text,
                             &text);
    }
    set_ok_button(language, ok_key);
    progress_->setAccessibleName(QStringLiteral("Progress"));
    // Re-showing the current texts gives each label an accessible name, "Time" or "Information"
    // while it is still blank.
    show_time_text(time_used_->text());
    show_information_text(string_info_->text());
}

namespace {

// A label's name is its text; a blank label is named by what it is for.
void show_named_text(QLabel& label, const QString& text, const QString& blank_name) {
    label.setText(text);
    label.setAccessibleName(text.isEmpty() ? blank_name : text);
}

}  // namespace

void WindowControls::show_time_text(const QString& text) {
    show_named_text(*time_used_, text, QStringLiteral("Time"));
}

void WindowControls::show_information_text(const QString& text) {
    show_named_text(*string_info_, text, QStringLiteral("Information"));
}

void WindowControls::set_ok_button(const dialogs::LanguageModule& language, LangKey ok_key) {
    CommandButton* ok = button(control::kOk);
    ButtonText text(*ok, show_tips_, ok->toolTipDuration());
    // Cancel takes only its caption from the language: it gets the drawn cancel icon and no
    // tooltip, while other keys let the language module set text, tooltip and icon.
    if (ok_key == LangKey::BtnCancel) {
        text.set_text(language.GetLangText(LangKey::BtnCancel));
        text.set_icon("~CANCEL.GIF");
        text.set_tooltip({});
        return;
    }
    language.GetLangText(ok_key, {}, std::int64_t{0}, &text);
}

}  // namespace app::window
