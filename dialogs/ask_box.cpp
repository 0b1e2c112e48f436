/*
 * Asks a question the user can switch off for good or for some days. AskBox checks the state and
 * next day stored under the key, then whether anyone sees the screen. It builds an AskBoxWindow
 * whose buttons come from the flags and runs it modally. For remembered answers it stores the
 * check box and the day the box may show again. A watcher set by watch_ask_boxes overrides the
 * screen check and answers the open box.
 */
#include "dialogs/ask_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <string>
#include <utility>

#include "dialogs/apply_skin.h"
#include "dialogs/text_utilities.h"
#include "runtime/dialog_units.h"
#include "runtime/screen_presence.h"
#include "runtime/text_codec.h"

namespace dialogs {
namespace {

constexpr std::string_view kSection = "AskAgain";
constexpr std::size_t kMaxText = 511;
// The design, in dialog units.
constexpr int kTextWidth = 190, kTextHeight = 40, kNoCheckBoxExtra = 12;
constexpr int kButtonWidth = 50, kButtonHeight = 14;

// Function-local static shared by AskBox and watch_ask_boxes.
AskBoxWatcher& ask_watcher() {
    static AskBoxWatcher watcher;
    return watcher;
}

QString shown_text(std::string_view text) {
    // The text is cut to 511 bytes before trimming, so longer text loses its tail; each CR LF
    // becomes one line break.
    const std::string_view trimmed = trim_trailing_blanks(text.substr(0, kMaxText));
    return runtime::from_1252(trimmed).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::int64_t stored_number(const utility::Profile& settings, const std::string& key) {
    // A missing key reads as "0", and text without a leading number gives 0, so both count as
    // never switched off.
    return leading_integer(settings.read_text(kSection, key, "0")).value_or(0);
}

}  // namespace

AskBoxWindow::AskBoxWindow(QWidget* parent, const AskBoxServices& services,
                           const AskBoxContent& content)
    : QDialog(parent), services_(services), help_page_(content.help_page) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("ReDiZi"));
    setFont(QApplication::font());
    const LanguageModule& language = services.language;

    text_ = new QLabel(shown_text(content.text), this);
    text_->setObjectName(QStringLiteral("?LOC:TEXT"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setFixedWidth(runtime::units_to_pixels_across(kTextWidth));
    text_->setMinimumHeight(
        runtime::units_to_pixels_down(kTextHeight + (content.check_box ? 0 : kNoCheckBoxExtra)));
    check_ =
        new QCheckBox(runtime::from_1252(language.GetLangText(LangKey::ChkDontShowAgain)), this);
    check_->setObjectName(QStringLiteral("?CHECK1"));
    check_->setVisible(content.check_box);

    const AskButtons& shown = content.buttons;
    // A box that counts days captions OK as Yes and Cancel as No, while those buttons still return
    // kOk and kCancel.
    const bool counting = content.days > 0;
    const std::string yes_text = language.GetLangText(LangKey::BtnYes);
    const std::string no_text = language.GetLangText(LangKey::BtnNo);
    ok_ = add_button("?OK", counting ? yes_text : std::string("Ok"), ask_result::kOk, shown.ok);
    yes_ = add_button("?YES", yes_text, ask_result::kYes, shown.yes);
    no_ = add_button("?NO", no_text, ask_result::kNo, shown.no);
    cancel_ = add_button("?CANCEL", counting ? no_text : language.GetLangText(LangKey::BtnCancel),
                         ask_result::kCancel, shown.cancel);
    // Result 0 connects no done call, so Help opens the page and leaves the box open.
    help_ = add_button("?HELP", language.GetLangText(LangKey::BtnHelp), 0, shown.help);
    connect(help_, &QPushButton::clicked, this, &AskBoxWindow::open_help);
    ok_->setDefault(shown.ok_default);
    yes_->setDefault(shown.yes_default);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : row_) buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(check_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ApplySkin(*this, nullptr, true);
}

QPushButton* AskBoxWindow::add_button(const char* name, std::string_view caption, int result,
                                      bool shown) {
    auto* button = new QPushButton(runtime::from_1252(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setMinimumSize(runtime::units_to_pixels(QSize(kButtonWidth, kButtonHeight)));
    button->setVisible(shown);
    // Each answer button ends exec with its ask_result, which AskBox returns.
    if (result != 0) connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    if (shown) row_.push_back(button);
    return button;
}

void AskBoxWindow::open_help() const {
    services_.help.OpenHelpPage(help_page_);
}

void AskBoxWindow::keyPressEvent(QKeyEvent* event) {
    // F1 opens help only while the Help button shows.
    if (event->key() == Qt::Key_F1 && help_->isVisible()) {
        open_help();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AskBoxWindow::reject() {
    // Escape and closing give kCancel rather than QDialog's Rejected, which is 0 like kNotShown.
    done(ask_result::kCancel);
}

int AskBox(QWidget* parent, const AskBoxServices& services, std::string_view text,
           std::string_view key, std::string_view help_page, int days, int flags) {
    const std::int64_t today = services.today();
    const std::string state_key(key), next_key = state_key + "_next";
    // An empty key is never suppressed and never stored. Example: state 1, days 7, next day 19007:
    // hidden on day 19003, shown again on day 19007.
    if (!key.empty() && ask_box_suppressed(stored_number(services.settings, state_key),
                                           stored_number(services.settings, next_key), today, days))
        return ask_result::kNotShown;
    const AskBoxWatcher& watcher = ask_watcher();
    // With a watcher set, the box opens even where nobody sees the screen.
    if (!watcher && runtime::nobody_sees_the_screen()) return ask_result::kNotShown;

    if (services.top_most != nullptr) services.top_most->leave_top_most();
    AskBoxWindow box(parent, services,
                     {text, !key.empty(), help_page, days, ask_buttons(flags, !help_page.empty())});
    // The zero-delay timer fires once exec's event loop runs, so the watcher gets the box already
    // open.
    if (watcher) QTimer::singleShot(0, &box, [&box, watcher] { watcher(box); });
    const int result = box.exec();
    if (!key.empty() && ask_answer_remembered(result, days)) {
        services.settings.write(kSection, state_key, box.check_box()->isChecked() ? "1" : "0");
        // With days 0 this is today, which ask_box_suppressed does not read, since such a box
        // stays hidden for good.
        services.settings.write(kSection, next_key, std::to_string(today + days));
    }
    return result;
}

AskBoxWatcher watch_ask_boxes(AskBoxWatcher watcher) {
    // Returns the old watcher so a test can put it back; an empty function switches watching off.
    return std::exchange(ask_watcher(), std::move(watcher));
}

}  // namespace dialogs
