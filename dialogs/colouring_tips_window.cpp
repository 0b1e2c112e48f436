/*
 * Runs the modal window where the user types candidate numbers, picks one of five selection rules
 * and chooses a paint colour. The text, the rule and the checking live in TipsForm form_. Typing
 * passes the entry text to form_.type, and a rule click calls form_.choose_rule and rewrites the
 * entry from form_.entry(); after either, show_rule_state enables the entry and relabels the
 * radios. The colour is held in colour_ and shown in the sample frame, and a click there or Ctrl+C
 * or Alt+C calls the supplied chooser. OK checks the entry through form_.accept, stores the
 * numbers and rule in the Settings section and fills choice(), which AskColouringTips returns
 * after exec.
 */
#include "dialogs/colouring_tips_window.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "dialogs/apply_skin.h"
#include "dialogs/dialog_buttons.h"
#include "dialogs/window_position.h"
#include "runtime/beep.h"
#include "runtime/text_codec.h"

namespace dialogs {

namespace {

constexpr std::string_view kWindowName = "_GetTipColor";
constexpr std::string_view kSection = "Settings";
constexpr std::string_view kTipsKey = "ColorTips";
constexpr std::string_view kRuleKey = "flTips";
constexpr int kRules = 5;

struct RadioTexts {
    LangKey several;
    LangKey one;
};
// Indexed by rule minus one; show_rule_state takes `several` when form_.several() is true, else
// `one`, and rules 2 and 4 use the same text either way.
constexpr RadioTexts kRadioTexts[kRules] = {
    {LangKey::RadioAllNumbers, LangKey::RadioTheNumber},
    {LangKey::RadioOneOfNumbers, LangKey::RadioOneOfNumbers},
    {LangKey::RadioOnlyNumbers, LangKey::RadioOnlyNumber},
    {LangKey::RadioPairsAll, LangKey::RadioPairsAll},
    {LangKey::RadioPairsNumbers, LangKey::RadioPairsNumber},
};

// Unpacks the low three bytes as red, green, blue and ignores the top byte: 131844 (2·65536 +
// 3·256 + 4) gives red 4, green 3, blue 2.
QColor colour_of(std::int32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Only Ctrl alone or Alt alone with C counts, so Ctrl+Shift+C and Ctrl+Alt+C fail the comparison;
// modifiers outside the mask, such as the keypad flag, are ignored.
bool is_picker_key(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held =
        key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    return key.key() == Qt::Key_C && (held == Qt::ControlModifier || held == Qt::AltModifier);
}

}  // namespace

// services is moved into services_ first, so form_ must read the settings through services_, which
// works because services_ is declared before form_; a missing ColorTips or flTips value reads as
// "1".
ColouringTipsWindow::ColouringTipsWindow(QWidget* parent, TipsWindowServices services,
                                         const TipsBoardFacts& board, std::int32_t colour,
                                         TipsBoardRefresh refresh)
    : QDialog(parent),
      services_(std::move(services)),
      refresh_(std::move(refresh)),
      letter_mode_(board.letter_mode),
      table_(tip_characters(board.symbols)),
      form_(shown_tips(services_.settings.read_text(kSection, kTipsKey, "1"), board.letter_mode,
                       board.symbols),
            stored_rule(services_.settings.read_text(kSection, kRuleKey, "1"))),
      colour_(colour) {
    setObjectName(QStringLiteral("P99$WINDOW"));
    if (parent != nullptr) setFont(parent->font());
    build_controls();
    // follow_board sets the entry's font, so it must come after build_controls; it also sets
    // letter_mode_ and table_ again from the same board.
    follow_board(board);
    // The textChanged connection is already live, so a non-empty entry also passes through
    // form_.type and show_rule_state here.
    entry_->setText(runtime::from_1252(form_.entry()));
    // Button ids are the rule numbers 1 to kRules; setChecked does not emit idClicked, so the
    // entry text set above stays.
    rules_->button(form_.rule())->setChecked(true);
    ApplySkin(*this, nullptr, true);
    set_texts();
    fill_sample();
    show_rule_state();
    restore_window_position(*this, services_.settings, kWindowName);
}

void ColouringTipsWindow::build_controls() {
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("?PROMPT1"));
    entry_ = new QLineEdit(this);
    entry_->setObjectName(QStringLiteral("?LOC:TIPARRAY"));
    entry_->setMaxLength(static_cast<int>(kTipsEntryLength));
    // The entry is filtered for keyboard layout changes and Ctrl+C or Alt+C, the region for mouse
    // presses, and each radio for double clicks.
    entry_->installEventFilter(this);
    prompt_->setBuddy(entry_);
    sample_ = new QFrame(this);
    sample_->setObjectName(QStringLiteral("?BOX1"));
    sample_->setFrameShape(QFrame::Box);
    sample_->setMinimumSize(40, 20);
    region_ = new QWidget(sample_);
    region_->setObjectName(QStringLiteral("?REGION1"));
    region_->setCursor(Qt::PointingHandCursor);
    region_->installEventFilter(this);
    auto* sample_layout = new QVBoxLayout(sample_);
    sample_layout->setContentsMargins(0, 0, 0, 0);
    sample_layout->addWidget(region_);

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("?LOC:FLAGS"));
    rules_ = new QButtonGroup(this);
    auto* radios = new QVBoxLayout(group);
    // Ids from 1 make each button id the rule number used by form_, radio() and the idClicked
    // handler.
    for (int rule = 1; rule <= kRules; ++rule) {
        auto* radio = new QRadioButton(group);
        radio->setObjectName(QStringLiteral("?LOC:FLAGS:RADIO%1").arg(rule));
        radio->installEventFilter(this);
        rules_->addButton(radio, rule);
        radios->addWidget(radio);
    }
    info_ = new QLabel(this);
    info_->setObjectName(QStringLiteral("?LOC:INFO"));
    info_->setWordWrap(true);

    const DialogButtons buttons = make_dialog_buttons(*this);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    help_ = buttons.help;

    auto* entry_row = new QHBoxLayout;
    entry_row->addWidget(prompt_);
    entry_row->addWidget(entry_, 1);
    entry_row->addWidget(sample_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry_row);
    layout->addWidget(group);
    layout->addWidget(info_);
    layout->addLayout(buttons.row);

    connect(entry_, &QLineEdit::textChanged, this, [this](const QString& text) {
        form_.type(runtime::to_1252(text));
        show_rule_state();
    });
    connect(rules_, &QButtonGroup::idClicked, this, [this](int rule) {
        form_.choose_rule(rule);
        // Blocks textChanged while the rule's rewritten text goes back into the entry, so
        // form_.type never receives form_'s own output; show_rule_state is therefore called by
        // hand.
        const QSignalBlocker quiet(entry_);
        entry_->setText(runtime::from_1252(form_.entry()));
        show_rule_state();
    });
    // These fire while focus is outside the entry; inside it, eventFilter takes the same keys
    // first.
    for (const char* key : {"Ctrl+C", "Alt+C"})
        connect(new QShortcut(QKeySequence(QString::fromLatin1(key)), this), &QShortcut::activated,
                this, &ColouringTipsWindow::pick_colour);
    connect(ok_, &QPushButton::clicked, this, &ColouringTipsWindow::ok);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(help_, &QPushButton::clicked, this,
            [this] { services_.help.OpenHelpPage("help/?id=tipcolor"); });
}

void ColouringTipsWindow::follow_board(const TipsBoardFacts& board) {
    letter_mode_ = board.letter_mode;
    table_ = tip_characters(board.symbols);
    // With symbol_font the entry takes the board's font face; otherwise it goes back to the
    // dialog's own font.
    entry_->setFont(board.symbol_font ? QFont(QString::fromLatin1(board.font_face)) : font());
}

void ColouringTipsWindow::keyboard_changed() {
    // Without a refresh callback nothing is known about the new layout, so nothing changes.
    if (!refresh_) return;
    // The digits are read with the old table before refresh_ replaces it, so the same numbers can
    // be shown in the new symbols; outside letter mode the typed text stays as it is.
    const std::vector<int> digits = tip_digits(form_.text(), table_);
    const TipsBoardFacts board = refresh_();
    follow_board(board);
    if (!letter_mode_) return;
    form_.retype(shown_tips(stored_tips(digits), true, board.symbols));
    const QSignalBlocker quiet(entry_);
    entry_->setText(runtime::from_1252(form_.entry()));
    show_rule_state();
}

void ColouringTipsWindow::set_texts() {
    const LanguageModule& language = services_.language;
    const auto text = [&](LangKey key) { return runtime::from_1252(language.GetLangText(key)); };
    setWindowTitle(text(LangKey::CaptionCandidates));
    prompt_->setText(text(LangKey::Candidates) + u':');
    // The group box is reached as the parent of radio 1, since build_controls created every radio
    // inside it.
    static_cast<QGroupBox*>(rules_->button(1)->parentWidget())
        ->setTitle(text(LangKey::GroupSetColor));
    info_->setText(text(LangKey::InfoCandidateColor));
    ok_->setText(text(LangKey::BtnOk));
    cancel_->setText(text(LangKey::BtnCancel));
    help_->setText(text(LangKey::BtnHelp));
}

QRadioButton* ColouringTipsWindow::radio(int rule) const {
    return static_cast<QRadioButton*>(rules_->button(rule));
}

void ColouringTipsWindow::fill_sample() {
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::Window, colour_of(colour_));
    sample_->setPalette(palette);
    sample_->setAutoFillBackground(true);
}

void ColouringTipsWindow::pick_colour() {
    if (!services_.pick_colour) return;
    if (const auto chosen = services_.pick_colour(this, colour_)) {
        colour_ = *chosen;
        fill_sample();
    }
}

void ColouringTipsWindow::show_rule_state() {
    prompt_->setEnabled(form_.entry_enabled());
    entry_->setEnabled(form_.entry_enabled());
    // Every radio label switches between its several and one wording, and only the kTipsRuleAny
    // radio is also disabled when form_ is not several.
    const bool several = form_.several();
    for (int rule = 1; rule <= kRules; ++rule) {
        const RadioTexts& texts = kRadioTexts[rule - 1];
        radio(rule)->setText(runtime::from_1252(
            services_.language.GetLangText(several ? texts.several : texts.one)));
    }
    radio(kTipsRuleAny)->setEnabled(several);
}

void ColouringTipsWindow::ok() {
    const auto answer = form_.accept(table_);
    // A rejected entry keeps the window open, with its text selected for retyping and an error
    // beep.
    if (!answer) {
        entry_->setFocus();
        entry_->selectAll();
        runtime::beep(runtime::Beep::Error);
        return;
    }
    // With kTipsRulePairsAll the stored numbers stay as they were; the rule itself is always
    // stored.
    if (answer->rule != kTipsRulePairsAll)
        services_.settings.write(kSection, kTipsKey, stored_tips(answer->digits));
    services_.settings.write(kSection, kRuleKey, std::to_string(answer->rule));
    // choice_ must be set before accept(), which ends exec in AskColouringTips.
    choice_ = TipsChoice{answer->digits, answer->rule, colour_};
    accept();
}

bool ColouringTipsWindow::event(QEvent* event) {
    // A layout change can arrive here or at the entry through eventFilter; both paths run
    // keyboard_changed.
    if (event->type() == QEvent::KeyboardLayoutChange) keyboard_changed();
    return QDialog::event(event);
}

bool ColouringTipsWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == entry_ && type == QEvent::KeyboardLayoutChange) keyboard_changed();
    // A press on the sample region opens the chooser and is consumed.
    if (watched == region_ && type == QEvent::MouseButtonPress) {
        pick_colour();
        return true;
    }
    // A double click on an enabled radio selects its rule through click(), which emits idClicked,
    // and then tries OK; on a disabled radio it is swallowed. The cast holds because every button
    // in rules_ is a QRadioButton.
    if (type == QEvent::MouseButtonDblClick && rules_->buttons().contains(watched)) {
        if (auto* button = qobject_cast<QRadioButton*>(watched); button->isEnabled()) {
            button->click();
            ok();
        }
        return true;
    }
    // The entry would copy with Ctrl+C; here the key opens the colour chooser.
    if (watched == entry_ && (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) &&
        is_picker_key(*static_cast<QKeyEvent*>(event))) {
        // Accepting the override keeps both the window's QShortcut and the entry's own handling
        // from taking the key, so it arrives as a KeyPress and the chooser opens once, from the
        // next line.
        event->accept();
        if (type == QEvent::KeyPress) pick_colour();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// accept() and reject() both end here, so the position is saved on OK, Cancel and close alike.
void ColouringTipsWindow::done(int result) {
    save_window_position(*this, services_.settings, kWindowName);
    QDialog::done(result);
}

std::optional<TipsChoice> AskColouringTips(QWidget* parent, TipsWindowServices services,
                                           const TipsBoardFacts& board, std::int32_t colour,
                                           TipsBoardRefresh refresh) {
    ColouringTipsWindow window(parent, std::move(services), board, colour, std::move(refresh));
    window.exec();
    // choice() is set only when ok() succeeded, so Cancel or closing the window gives nothing.
    return window.choice();
}

}  // namespace dialogs
