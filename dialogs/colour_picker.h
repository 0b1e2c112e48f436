// The colour picker: the twelve mark colours as buttons in three rows of
// four, the current colour's button with the focus. Down and Up move the
// focus to the same place in the next or previous row (round from the last
// row to the first and back); a click or Alt+letter chooses a colour and
// closes the window; closing it any other way chooses nothing.
#pragma once

#include <QDialog>
#include <QIcon>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "utility/profile.h"

class QPushButton;

namespace dialogs {

struct PickerColour {
    std::string_view label;  // the marker button's label, "?BUTTONCW" ...
    char letter;             // its Alt letter
    std::int32_t colour;     // red + 256 green + 65536 blue
    QIcon icon;              // the marker button's icon
};

class ColourPickerWindow : public QDialog {
    Q_OBJECT
  public:
    // `colours` in any order; they are laid out by their labels.
    ColourPickerWindow(QWidget* parent, utility::Profile& settings,
                       std::span<const PickerColour> colours, std::int32_t current);

    std::optional<std::int32_t> chosen() const { return chosen_; }
    // The button of a label, for the program's tests; nullptr for none.
    QPushButton* button(std::string_view label) const;

  protected:
    // Up and Down on a button move by rows (a button would move by one).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

  private:
    void choose(std::size_t index);
    // False when the key is no row move.
    bool move_by_rows(const QKeyEvent& event);

    utility::Profile& settings_;
    std::vector<PickerColour> colours_;  // in the window's order, row by row
    std::vector<QPushButton*> buttons_;
    std::optional<std::int32_t> chosen_;
};

// Shows the picker and returns the chosen colour, nothing when none was chosen.
std::optional<std::int32_t> PickColour(QWidget* parent, utility::Profile& settings,
                                       std::span<const PickerColour> colours, std::int32_t current);

}  // namespace dialogs
