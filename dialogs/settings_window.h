// The settings window: language, skin, grid line thickness, mouse wheel,
// Sudoku or WORDOKU with the letters and their font on the first tab; the
// print page limit and the two file options on the second. Language and skin
// show a preview that is undone at once; nothing else changes before OK.
// OK hands the symbols, the letter mode and the font to the board; the caller
// stores `choice()` and applies it.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "board/board.h"
#include "dialogs/help_links.h"
#include "dialogs/language_module.h"
#include "dialogs/settings_choice.h"
#include "utility/profile.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace dialogs {

class LinePreview;
class SymbolEditor;

struct SettingsWindowServices {
    LanguageModule& language;
    const HelpLinks& help;
    board::Board& board;
    utility::Profile& settings;  // the window's position
};

class SettingsWindow : public QDialog {
    Q_OBJECT
  public:
    SettingsWindow(QWidget* parent, SettingsWindowServices services, const SettingsChoice& opened);

    // What the controls show.
    SettingsChoice choice() const;

    // The controls, for the program's tests.
    QComboBox* language_list() const { return language_list_; }
    QComboBox* skin_list() const { return skin_list_; }
    QSpinBox* line_thickness() const { return line_thickness_; }
    LinePreview* line_preview() const { return line_preview_; }
    QRadioButton* wheel_radio(int mode) const { return wheel_[static_cast<std::size_t>(mode - 1)]; }
    QRadioButton* sudoku_radio() const { return sudoku_; }
    QRadioButton* wordoku_radio() const { return wordoku_; }
    QLineEdit* font_entry() const { return font_entry_; }
    QPushButton* font_button() const { return font_button_; }
    SymbolEditor& symbol_editor() const { return *symbols_; }
    QSpinBox* print_pages() const { return print_pages_; }
    QCheckBox* show_filename() const { return show_filename_; }
    QCheckBox* set_caption() const { return set_caption_; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* cancel_button() const { return cancel_; }
    QPushButton* help_button() const { return help_; }
    QTabWidget* tabs() const { return tabs_; }
    // The language the Help button asks for: that of the texts shown.
    const std::string& help_language_id() const { return help_language_id_; }

  public slots:
    void accept() override;
    void done(int result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QWidget* make_first_tab();
    QWidget* make_second_tab();
    void set_texts();
    void show_choice(const SettingsChoice& opened);
    void show_letter_mode();
    void load_symbols();
    void choose_font();
    void preview_language(int index);
    void preview_skin(int index);
    void keyboard_layout_changed();

    SettingsWindowServices services_;
    int opened_language_ = 0;
    std::string help_language_id_;

    QTabWidget* tabs_ = nullptr;
    QLabel* language_prompt_ = nullptr;
    QComboBox* language_list_ = nullptr;
    QGroupBox* skin_group_ = nullptr;
    QComboBox* skin_list_ = nullptr;
    QSpinBox* line_thickness_ = nullptr;
    LinePreview* line_preview_ = nullptr;
    QGroupBox* wheel_group_ = nullptr;
    std::array<QRadioButton*, 3> wheel_{};
    QRadioButton* sudoku_ = nullptr;
    QRadioButton* wordoku_ = nullptr;
    QLineEdit* font_entry_ = nullptr;
    QPushButton* font_button_ = nullptr;
    SymbolEditor* symbols_ = nullptr;
    QSpinBox* print_pages_ = nullptr;
    QCheckBox* show_filename_ = nullptr;
    QCheckBox* set_caption_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace dialogs
