/*
 * Builds the caption dialog from the puzzle's VAL and runs it through ask_puzzle_caption, which
 * writes an accepted entry and the ticked box back into VAL. Texts are turned from Windows-1252
 * for display and back again on return. The window's position is read from its settings section
 * when the dialog is built and stored after exec. A watcher shared by the whole process, set with
 * watch_caption_prompts, is posted to run once the dialog's event loop has started, so a caller
 * can answer the prompt with nobody at the screen.
 */
#include "app/window/caption_prompt.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "board/text_fields.h"
#include "dialogs/apply_skin.h"
#include "dialogs/dialog_buttons.h"
#include "dialogs/window_position.h"
#include "runtime/screen_presence.h"
#include "runtime/text_codec.h"

namespace app::window {

namespace {

using dialogs::LangKey;

constexpr std::string_view kPositionSection = "GetGameCaption";
constexpr std::string_view kHelpPage = "help/?id=setcaption";
constexpr int kCaptionWidth = 31;

// This function-local static is one watcher shared by every prompt. It is empty until
// watch_caption_prompts sets it.
CaptionPromptWatcher& prompt_watcher() {
    static CaptionPromptWatcher watcher;
    return watcher;
}

}  // namespace

CaptionPromptWindow::CaptionPromptWindow(QWidget* parent, const CaptionPromptServices& services,
                                         const board::VAL& val, bool offer_write_protect)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("P33$WINDOW"));
    const auto text = [&](LangKey key) {
        return runtime::from_1252(services.language.GetLangText(key));
    };
    setWindowTitle(text(LangKey::CaptionPrompt));
    prompt_ = new QLabel(text(LangKey::CaptionPrompt) + QLatin1Char(':'), this);
    prompt_->setObjectName(QStringLiteral("?PROMPT1"));
    caption_ = new QLineEdit(runtime::from_1252(board::field_text(val.CAPTION)), this);
    caption_->setObjectName(QStringLiteral("?LOC:CAPTION"));
    // The entry takes at most kCaptionWidth characters, and the field is made wide enough for that
    // many average-width characters.
    caption_->setMaxLength(kCaptionWidth);
    caption_->setMinimumWidth(caption_->fontMetrics().averageCharWidth() * kCaptionWidth);
    write_protect_ = new QCheckBox(QStringLiteral("Set write protected"), this);
    write_protect_->setObjectName(QStringLiteral("?LOC:WPROTECT"));
    // The box is hidden, not left out, so write_protect() never returns null. Its state only
    // reaches VAL when offer_write_protect is set.
    write_protect_->setVisible(offer_write_protect);
    // The box starts ticked when the flags already carry the read-only bit.
    write_protect_->setChecked((val.FLFLAGS & board::kReadOnly) != 0);

    const dialogs::DialogButtons buttons = dialogs::make_dialog_buttons(*this);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    help_ = buttons.help;
    ok_->setText(text(LangKey::BtnOk));
    cancel_->setText(text(LangKey::BtnCancel));
    help_->setText(text(LangKey::BtnHelp));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(help_, &QPushButton::clicked, this, &CaptionPromptWindow::open_help);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(caption_);
    layout->addWidget(write_protect_);
    layout->addLayout(buttons.row);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    dialogs::ApplySkin(*this, nullptr, true);
    dialogs::restore_window_position(*this, services.settings, kPositionSection);
}

void CaptionPromptWindow::open_help() const {
    services_.help.OpenHelpPage(kHelpPage);
}

void CaptionPromptWindow::keyPressEvent(QKeyEvent* event) {
    // F1 opens the help page and is not passed on. Every other key gets QDialog's own handling,
    // such as Escape for reject.
    if (event->key() == Qt::Key_F1) {
        open_help();
        return;
    }
    QDialog::keyPressEvent(event);
}

int ask_puzzle_caption(QWidget* parent, const CaptionPromptServices& services, board::VAL& val,
                       bool offer_write_protect) {
    const CaptionPromptWatcher& watcher = prompt_watcher();
    // With no watcher and nobody seeing the screen, no dialog is built: the result is 0 and VAL is
    // untouched.
    if (!watcher && runtime::nobody_sees_the_screen()) return 0;
    CaptionPromptWindow prompt(parent, services, val, offer_write_protect);
    // singleShot(0) runs the watcher from the event loop that exec starts, so the dialog is
    // already open when the watcher gets it. The watcher is captured by value, so replacing it in
    // the meantime does not affect this prompt.
    if (watcher) QTimer::singleShot(0, &prompt, [&prompt, watcher] { watcher(prompt); });
    const bool accepted = prompt.exec() == QDialog::Accepted;
    // The position is saved before the accepted check, so a cancelled prompt still keeps where it
    // was moved.
    dialogs::save_window_position(prompt, services.settings, kPositionSection);
    if (!accepted) return -1;
    const std::string entry = runtime::to_1252(prompt.caption()->text().trimmed());
    // Example: an entry of only blanks trims to empty, leaves CAPTION as it was, and returns 0.
    if (!entry.empty()) board::set_field_text(val.CAPTION, entry);
    if (offer_write_protect && prompt.write_protect()->isChecked()) val.FLFLAGS |= board::kReadOnly;
    // The length is counted in Windows-1252 bytes after trimming.
    return static_cast<int>(entry.size());
}

CaptionPromptWatcher watch_caption_prompts(CaptionPromptWatcher watcher) {
    // std::exchange installs the new watcher and returns the old one so the caller can restore it
    // later. An empty function turns watching off.
    return std::exchange(prompt_watcher(), std::move(watcher));
}

}  // namespace app::window
