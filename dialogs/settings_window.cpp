/*
 * Runs the settings dialog. The constructor builds two tabs and wires the buttons, then fills the
 * texts in the loaded language. It shows the opened choice together with the board's font, letter
 * mode and symbols. Picking a language or a skin only previews it: the global language or skin is
 * switched, the window updated, and the old one put back. accept writes letter mode, font and
 * symbols to the board itself; the caller reads everything else through choice(). done saves the
 * window position however the dialog closes.
 */
#include "dialogs/settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/apply_skin.h"
#include "dialogs/dialog_buttons.h"
#include "dialogs/settings_pictures.h"
#include "dialogs/skin.h"
#include "dialogs/symbol_editor.h"
#include "dialogs/window_position.h"
#include "runtime/beep.h"
#include "runtime/choosers.h"
#include "runtime/text_codec.h"

namespace dialogs {

namespace {

constexpr std::string_view kWindowName = "_Settings";
constexpr int kPictureSize = 40;
constexpr int kFontNameWidth = 31;

QString text_of(const LanguageModule& language, LangKey key) {
    return runtime::from_1252(language.GetLangText(key));
}

// Copies at most as many bytes as the array holds; a shorter string leaves the rest zero.
SymbolBytes symbol_bytes(std::string_view entries) {
    SymbolBytes symbols{};
    for (std::size_t i = 0; i < symbols.size() && i < entries.size(); ++i)
        symbols[i] = static_cast<std::uint8_t>(entries[i]);
    return symbols;
}

}  // namespace

SettingsWindow::SettingsWindow(QWidget* parent, SettingsWindowServices services,
                               const SettingsChoice& opened)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("SUDOK003$WINDOW"));
    if (parent != nullptr) setFont(parent->font());
    // Kept so the language previews can switch back to it.
    opened_language_ = services_.language.loaded_language();

    tabs_ = new QTabWidget(this);
    tabs_->addTab(make_first_tab(), QString());
    tabs_->addTab(make_second_tab(), QString());

    const DialogButtons buttons = make_dialog_buttons(*this);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    help_ = buttons.help;
    connect(ok_, &QPushButton::clicked, this, &SettingsWindow::accept);
    connect(cancel_, &QPushButton::clicked, this, &SettingsWindow::reject);
    // The help page opens in help_language_id_, which previews update, so help follows the
    // language shown.
    connect(help_, &QPushButton::clicked, this,
            [this] { services_.help.OpenHelpPage("help/?id=settings", help_language_id_); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons.row);

    // Opening: the skin, the texts and what the settings and the board hold.
    set_texts();
    help_language_id_ = services_.language.GetLangText(LangKey::LangID);
    show_choice(opened);
    ApplySkin(*this, nullptr, true);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    restore_window_position(*this, services_.settings, kWindowName);
}

QWidget* SettingsWindow::make_first_tab() {
    auto* page = new QWidget;
    language_prompt_ = new QLabel(page);
    language_prompt_->setObjectName(QStringLiteral("?PROMPTLANGUAGE"));
    language_list_ = new QComboBox(page);
    language_list_->setObjectName(QStringLiteral("?LISTLNG"));
    for (const LanguageEntry& entry : services_.language.languages())
        language_list_->addItem(runtime::from_1252(entry.DisplayName), entry.LanguageNumber);
    language_prompt_->setBuddy(language_list_);
    // activated fires only on the user's choice, so setting the index in show_choice previews
    // nothing.
    connect(language_list_, &QComboBox::activated, this, &SettingsWindow::preview_language);

    skin_group_ = new QGroupBox(page);
    skin_group_->setObjectName(QStringLiteral("?GROUPBG"));
    skin_list_ = new QComboBox(skin_group_);
    skin_list_->setObjectName(QStringLiteral("?LIST1"));
    connect(skin_list_, &QComboBox::activated, this, &SettingsWindow::preview_skin);
    line_thickness_ = new QSpinBox(skin_group_);
    line_thickness_->setObjectName(QStringLiteral("?DWLINEWIDTH"));
    line_thickness_->setRange(1, 5);
    line_thickness_->setToolTip(QStringLiteral(" 1 - 5  "));
    line_preview_ = new LinePreview(skin_group_);
    connect(line_thickness_, &QSpinBox::valueChanged, line_preview_, &LinePreview::set_thickness);
    auto* skin_row = new QHBoxLayout(skin_group_);
    skin_row->addWidget(skin_list_, 1);
    skin_row->addSpacing(8);
    skin_row->addWidget(line_thickness_);
    skin_row->addWidget(line_preview_);

    wheel_group_ = new QGroupBox(page);
    wheel_group_->setObjectName(QStringLiteral("?LOC:MOUSEWHEEL"));
    auto* wheel_column = new QVBoxLayout(wheel_group_);
    for (std::size_t i = 0; i < wheel_.size(); ++i) {
        wheel_[i] = new QRadioButton(wheel_group_);
        wheel_[i]->setObjectName(QStringLiteral("?RADIOMW%1").arg(i + 1));
        // Lets eventFilter turn a double click on these radios into OK.
        wheel_[i]->installEventFilter(this);
        wheel_column->addWidget(wheel_[i]);
    }

    auto* letter_group = new QGroupBox(page);
    letter_group->setObjectName(QStringLiteral("?LOC:WORDOKU"));
    sudoku_ = new QRadioButton(QStringLiteral("Sudoku"), letter_group);
    sudoku_->setObjectName(QStringLiteral("?RADIOSUDOKU"));
    wordoku_ = new QRadioButton(QStringLiteral("WORDOKU"), letter_group);
    wordoku_->setObjectName(QStringLiteral("?RADIOWORDOKU"));
    auto* letter_row = new QHBoxLayout(letter_group);
    for (QRadioButton* radio : {sudoku_, wordoku_}) {
        radio->setIconSize(QSize(kPictureSize, kPictureSize));
        radio->installEventFilter(this);
        // Both radios report a toggle when the choice moves; show_letter_mode reads the state of
        // wordoku_ alone.
        connect(radio, &QRadioButton::toggled, this, &SettingsWindow::show_letter_mode);
        letter_row->addWidget(radio);
    }

    font_entry_ = new QLineEdit(page);
    font_entry_->setObjectName(QStringLiteral("?LOC:FONT"));
    font_entry_->setMaxLength(kFontNameWidth);
    font_button_ = new QPushButton(QStringLiteral("..."), page);
    font_button_->setObjectName(QStringLiteral("?BUTTONFONT"));
    connect(font_button_, &QPushButton::clicked, this, &SettingsWindow::choose_font);
    auto* font_row = new QHBoxLayout;
    font_row->addWidget(font_entry_, 1);
    font_row->addWidget(font_button_);

    symbols_ = new SymbolEditor(page);

    auto* grid = new QGridLayout(page);
    auto* language_row = new QHBoxLayout;
    language_row->addWidget(language_prompt_);
    language_row->addWidget(language_list_, 1);
    grid->addLayout(language_row, 0, 0);
    grid->addWidget(skin_group_, 1, 0);
    grid->addWidget(wheel_group_, 2, 0, 2, 1);
    grid->addWidget(letter_group, 0, 1, 2, 1);
    grid->addLayout(font_row, 2, 1);
    grid->addWidget(symbols_, 3, 1);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* SettingsWindow::make_second_tab() {
    auto* page = new QWidget;
    auto* prompt = new QLabel(QStringLiteral("Max Print Pages:"), page);
    print_pages_ = new QSpinBox(page);
    print_pages_->setObjectName(QStringLiteral("?LOC:PRNPAGES"));
    print_pages_->setRange(1, 100);
    print_pages_->setToolTip(QStringLiteral(" Value: 1 - 100 "));
    prompt->setBuddy(print_pages_);
    show_filename_ = new QCheckBox(QStringLiteral("Display Filename"), page);
    show_filename_->setObjectName(QStringLiteral("?LOC:SHOWFILENAME"));
    set_caption_ = new QCheckBox(QStringLiteral("Set Puzzle-Caption on Save"), page);
    set_caption_->setObjectName(QStringLiteral("?LOC:SETCAPTION"));
    auto* grid = new QGridLayout(page);
    grid->addWidget(prompt, 0, 0);
    grid->addWidget(print_pages_, 0, 1, Qt::AlignLeft);
    grid->addWidget(show_filename_, 1, 0, 1, 2);
    grid->addWidget(set_caption_, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

void SettingsWindow::set_texts() {
    const LanguageModule& language = services_.language;
    const QString preferences = text_of(language, LangKey::Preferences);
    setWindowTitle(preferences);
    // The tabs have no texts of their own: the settings, and the print and file options.
    tabs_->setTabText(0, QString(preferences).remove(QStringLiteral("...")).trimmed());
    tabs_->setTabText(1,
                      text_of(language, LangKey::BtnPrint).remove(QStringLiteral("...")).trimmed());
    language_prompt_->setText(text_of(language, LangKey::PromptLanguage));
    const QString skin = text_of(language, LangKey::GroupBackground);
    skin_group_->setTitle(skin);
    skin_group_->setToolTip(skin);
    skin_list_->setToolTip(skin);
    // Clearing the list resets its index, so the selection is saved and set again; at construction
    // it is -1.
    const int skin_index = skin_list_->currentIndex();
    skin_list_->clear();
    // The skin names come as one text separated by '|', in the order of the skin kinds.
    for (const QString& name : text_of(language, LangKey::BackgroundColors).split(u'|'))
        skin_list_->addItem(name.trimmed());
    skin_list_->setCurrentIndex(skin_index);
    wheel_group_->setTitle(text_of(language, LangKey::GroupMouseWheel));
    const std::array wheel_keys = {LangKey::RadioMWColor, LangKey::RadioMWValue,
                                   LangKey::RadioMWAll};
    for (std::size_t i = 0; i < wheel_.size(); ++i) {
        wheel_[i]->setText(text_of(language, wheel_keys[i]));
        wheel_[i]->setToolTip(wheel_[i]->text());
    }
    ok_->setText(text_of(language, LangKey::BtnOk));
    cancel_->setText(text_of(language, LangKey::BtnCancel));
    help_->setText(text_of(language, LangKey::BtnHelp));
    symbols_->undo_button()->setToolTip(text_of(language, LangKey::ItemRestore));
}

void SettingsWindow::show_choice(const SettingsChoice& opened) {
    // A language number missing from the list gives -1 from findData, so the first entry is shown.
    language_list_->setCurrentIndex(std::max(0, language_list_->findData(opened_language_)));
    // Maps the background image name to the skin kind's index in the list.
    skin_list_->setCurrentIndex(static_cast<int>(skin_of(opened.background)));
    line_thickness_->setValue(opened.line_thickness);  // the spin keeps it within 1-5
    line_preview_->set_thickness(line_thickness_->value());
    // Out-of-range values are clamped, so 0 shows the first mode and 7 the third.
    wheel_radio(std::clamp(opened.mouse_wheel, 1, 3))->setChecked(true);
    set_caption_->setChecked(opened.set_puzzle_caption);
    show_filename_->setChecked(opened.show_filename);
    print_pages_->setValue(opened.max_print_pages);

    font_entry_->setText(runtime::from_1252(services_.board.FontName()));
    (services_.board.IsLetterMode() ? wordoku_ : sudoku_)->setChecked(true);
    show_letter_mode();
    // Runs after the font entry is filled, since load_symbols takes its face from there.
    load_symbols();
}

SettingsChoice SettingsWindow::choice() const {
    SettingsChoice shown;
    shown.language = language_list_->currentData().toInt();
    // The max guards against an empty selection (-1).
    shown.background = skin_image(static_cast<SkinKind>(std::max(0, skin_list_->currentIndex())));
    shown.line_thickness = line_thickness_->value();
    // mouse_wheel keeps its default of 3 if no radio is checked.
    for (int mode = 1; mode <= 3; ++mode)
        if (wheel_radio(mode)->isChecked()) shown.mouse_wheel = mode;
    shown.set_puzzle_caption = set_caption_->isChecked();
    shown.show_filename = show_filename_->isChecked();
    shown.max_print_pages = print_pages_->value();
    return shown;
}

void SettingsWindow::show_letter_mode() {
    const bool letters = wordoku_->isChecked();
    const auto picture = [](std::string_view name) {
        return QIcon(letter_mode_picture(name, kPictureSize));
    };
    // The image with "S" is used for whichever radio is checked.
    sudoku_->setIcon(picture(letters ? "~SUDOKU02.BMP" : "~SUDOKU02S.BMP"));
    wordoku_->setIcon(picture(letters ? "~WORDOKU02S.BMP" : "~WORDOKU02.BMP"));
    // The symbol editor can only be edited in letter mode.
    symbols_->setEnabled(letters);
}

void SettingsWindow::load_symbols() {
    const board::Board& board = services_.board;
    QFont font = symbols_->font();
    const QString face = font_entry_->text().trimmed();
    // A face that is not installed leaves the entries in the window's font.
    if (QFontDatabase::hasFamily(face)) font.setFamily(face);
    symbols_->load(symbol_bytes(board.DefaultSymbols(-1, 1, 9)),
                   symbol_bytes(board.CurrentSymbols(-1, 1, false)), font);
}

void SettingsWindow::choose_font() {
    runtime::FontChoice current{runtime::to_1252(font_entry_->text()), 0, false, false};
    // The font chooser's sample follows the radio that is checked: letters or digits.
    current.sample_1252 = wordoku_->isChecked() ? "ABCDEFGHI" : "123456789";
    const std::optional<runtime::FontChoice> chosen = runtime::choose_font(this, current);
    // A cancelled chooser leaves the entry and the symbols as they were.
    if (!chosen) return;
    font_entry_->setText(runtime::from_1252(chosen->face_1252));
    // Reloaded so the editor shows its entries in the newly chosen face.
    load_symbols();
    font_entry_->setFocus(Qt::OtherFocusReason);
}

void SettingsWindow::preview_language(int index) {
    LanguageModule& language = services_.language;
    // Selects the language only long enough to retext the window and note its help ID, then
    // restores the opened one, so the language is not changed before the caller reads choice().
    language.SelectLanguage(language_list_->itemData(index).toInt());
    set_texts();
    help_language_id_ = language.GetLangText(LangKey::LangID);
    language.SelectLanguage(opened_language_);
}

void SettingsWindow::preview_skin(int index) {
    const CurrentSkin opened = current_skin();
    // repaint() paints at once, while the previewed skin is still current; the saved skin is put
    // back straight after.
    set_current_skin(skin_image(static_cast<SkinKind>(index)));
    ApplySkin(*this, nullptr, true);
    repaint();
    current_skin() = opened;
}

void SettingsWindow::keyboard_layout_changed() {
    // The symbols are reloaded only if the keyboard change altered the board's CHARSET.
    const auto charset = services_.board.val().CHARSET;
    services_.board.KeyboardChanged(true);
    if (services_.board.val().CHARSET != charset) load_symbols();
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    // A double click on any of the radio buttons is OK.
    if (event->type() == QEvent::MouseButtonDblClick && qobject_cast<QRadioButton*>(watched)) {
        // Every radio with this filter counts: the mouse wheel modes, Sudoku and WORDOKU. The
        // radio is checked before accepting so choice() and accept read it; returning true stops
        // the event there.
        static_cast<QRadioButton*>(watched)->setChecked(true);
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool SettingsWindow::event(QEvent* event) {
    // The base class still handles the event afterwards.
    if (event->type() == QEvent::KeyboardLayoutChange) keyboard_layout_changed();
    return QDialog::event(event);
}

void SettingsWindow::accept() {
    board::Board& board = services_.board;
    const bool letters = wordoku_->isChecked();
    const SymbolBytes& symbols = symbols_->symbols();
    // first_bad_symbol returns 0 when every symbol is valid, otherwise the entry to select.
    if (const int bad = first_bad_symbol(symbols); bad != 0) {
        // Digits do not show the letters: a bad set is only kept from the board.
        if (letters) {
            symbols_->select_entry(bad);
            runtime::beep(runtime::Beep::Error);
            return;
        }
    } else {
        board.SetSymbols(
            std::string_view(reinterpret_cast<const char*>(symbols.data()), symbols.size()));
    }
    // Letter mode and font face are written even when the symbols were not.
    board.SetLetterMode(letters);
    board.SetFontFace(runtime::to_1252(font_entry_->text()));
    QDialog::accept();
}

void SettingsWindow::done(int result) {
    // done runs for OK, Cancel and closing alike, so the position is saved each time.
    save_window_position(*this, services_.settings, kWindowName);
    QDialog::done(result);
}

}  // namespace dialogs
