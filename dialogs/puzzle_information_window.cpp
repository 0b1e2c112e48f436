/*
 * Builds the modal information dialog: a read-only, non-wrapping editor holding
 * puzzle_information_text, above a row with Close and Help buttons pushed to the right. The
 * constructor creates and lays out the controls, applies the skin, sets the language texts and the
 * tab stops, beeps, loads the text, sizes the editor and restores the saved position. done, which
 * accept and reject both go through, saves the position before the dialog closes.
 */
#include "dialogs/puzzle_information_window.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

#include "dialogs/apply_skin.h"
#include "dialogs/puzzle_information_text.h"
#include "dialogs/window_position.h"
#include "runtime/beep.h"
#include "runtime/text_codec.h"

namespace dialogs {

namespace {

constexpr std::string_view kWindowName = "ShowInfo";
// Tab stops in dialog units; the figures line up at the first stop a
// technique's name leaves free.
constexpr int kTabStops[] = {90, 100, 110, 120, 130, 140};
// The editor's minimum width, in the same dialog units as the tab stops.
constexpr int kTextWidthUnits = 170;

// Dialog units of the window's own font (a quarter of its average character
// width across), so that a larger font keeps its column.
qreal unit_across(const QFontMetrics& metrics) {
    // For example, an average character width of 8 pixels gives a unit of 2 pixels, which puts the
    // first tab stop at 180 pixels and sets the minimum width to 340 pixels.
    return metrics.averageCharWidth() / 4.0;
}

}  // namespace

PuzzleInformationWindow::PuzzleInformationWindow(QWidget* parent,
                                                 InformationWindowServices services,
                                                 const engine::SolveStats& stats, int filled)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("P56$WINDOW"));
    if (parent != nullptr) setFont(parent->font());
    const LanguageModule& language = services_.language;

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("?LOC:TEXT"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("?CLOSEBUTTON"));
    close_->setDefault(true);
    help_ = new QPushButton(this);
    help_->setObjectName(QStringLiteral("?BUTTONHELP"));
    // Close accepts the dialog, which ends in done.
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(help_, &QPushButton::clicked, this,
            [this] { services_.help.OpenHelpPage("help/?id=showinfo"); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    buttons->addWidget(help_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);

    ApplySkin(*this, nullptr, true);
    setWindowTitle(runtime::from_1252(language.GetLangText(LangKey::Information)));
    close_->setText(runtime::from_1252(language.GetLangText(LangKey::BtnClose)));
    help_->setText(runtime::from_1252(language.GetLangText(LangKey::BtnHelp)));
    // The tab stops are computed from the editor's font at this moment, so this call comes after
    // the parent's font and the skin are applied.
    set_tab_stops();
    runtime::beep(stats.solutions == 1 ? runtime::Beep::Default : runtime::Beep::Error);
    // Windows-1252 CR LF lines; the editor wants its own line breaks.
    text_->setPlainText(
        runtime::from_1252(puzzle_information_text(language, stats, filled)).remove(u'\r'));

    // Room for every line without scrolling.
    const QFontMetrics metrics(text_->font());
    // Leaves one line more than the text has. For example, 10 lines with a line spacing of 16
    // pixels need 176 pixels, plus two frame widths and two document margins.
    const int lines = text_->document()->blockCount() + 1;
    text_->setMinimumSize(qRound(kTextWidthUnits * unit_across(metrics)),
                          lines * metrics.lineSpacing() + 2 * text_->frameWidth() +
                              2 * qRound(text_->document()->documentMargin()));
    // Runs after the minimum size is set, so the restored geometry is applied to the sized window.
    restore_window_position(*this, services_.settings, kWindowName);
}

void PuzzleInformationWindow::set_tab_stops() {
    const qreal unit = unit_across(QFontMetrics(text_->font()));
    QList<QTextOption::Tab> tabs;
    // Each stop is converted from dialog units to pixels and becomes a left-aligned tab.
    for (const int stop : kTabStops)
        tabs.append(QTextOption::Tab(stop * unit, QTextOption::LeftTab));
    QTextOption option = text_->document()->defaultTextOption();
    option.setTabs(tabs);
    text_->document()->setDefaultTextOption(option);
}

void PuzzleInformationWindow::done(int result) {
    // Saved before the base class closes the dialog.
    save_window_position(*this, services_.settings, kWindowName);
    QDialog::done(result);
}

}  // namespace dialogs
