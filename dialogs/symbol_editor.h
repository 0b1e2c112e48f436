// The settings window's symbol editor: nine one-symbol entries laid out three
// by three, labelled "1" ... "9", with a button that restores the default
// symbols. Every keystroke is taken over at once; entries sharing a symbol are
// drawn in red; arrow keys move between the entries and the mouse wheel steps
// an entry's symbol through the codes 33-255.
#pragma once

#include <QGroupBox>
#include <array>

#include "dialogs/symbol_rules.h"

class QFont;
class QLineEdit;
class QPushButton;

namespace dialogs {

class SymbolEditor : public QGroupBox {
    Q_OBJECT
  public:
    explicit SymbolEditor(QWidget* parent = nullptr);

    // The board's default and current symbols, shown in `font`.
    void load(const SymbolBytes& defaults, const SymbolBytes& current, const QFont& font);
    const SymbolBytes& symbols() const { return symbols_; }
    // Entry 1-9.
    QLineEdit* entry(int number) const { return entries_.at(static_cast<std::size_t>(number - 1)); }
    QPushButton* undo_button() const { return undo_; }
    // Gives the entry the focus with its text selected.
    void select_entry(int number);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int number_of(const QObject* entry) const;
    void take_over(int number);
    void set_symbol(int number, std::uint8_t symbol);
    void mark_duplicates();
    void restore_defaults();

    std::array<QLineEdit*, 9> entries_{};
    QPushButton* undo_ = nullptr;
    SymbolBytes defaults_{};
    SymbolBytes symbols_{};
};

}  // namespace dialogs
