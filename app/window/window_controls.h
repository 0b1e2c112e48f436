// The visible controls of the main window, made from the control list and
// addressed by their numbers, with their texts, tooltips and accessible names
// from the language module.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QProgressBar>
#include <array>
#include <string_view>

#include "app/window/command_button.h"
#include "app/window/control_list.h"
#include "dialogs/language_module.h"

namespace app::window {

class WindowControls : public QObject {
    Q_OBJECT
  public:
    explicit WindowControls(QWidget* window);

    // The widget of a control; nullptr for the hidden buttons, panels and
    // groups that have no widget of their own.
    QWidget* widget(int number) const { return widgets_.at(static_cast<std::size_t>(number)); }
    CommandButton* button(int number) const;
    QCheckBox* check_box(int number) const;
    QProgressBar* progress() const { return progress_; }
    QLabel* time_used() const { return time_used_; }
    QLabel* string_info() const { return string_info_; }

    // Texts, tooltips and accessible names in the loaded language; the OK
    // button shows `ok_key` (BtnSolve, BtnComplete or BtnCancel).
    void apply_texts(const dialogs::LanguageModule& language, dialogs::LangKey ok_key,
                     bool show_tips, int tip_milliseconds);
    void set_ok_button(const dialogs::LanguageModule& language, dialogs::LangKey ok_key);
    // The clock (or a batch's count) and the information line: what they show
    // is also what assistive technology reads as their names.
    void show_time_text(const QString& text);
    void show_information_text(const QString& text);

  signals:
    // A control was clicked, or right-clicked (`right`).
    void pressed(int number, bool right);

  private:
    void make_control(QWidget* window, const ControlSpec& spec);
    std::string tooltip_argument(const dialogs::LanguageModule& language,
                                 const ControlSpec& spec) const;
    std::string marker_tooltip(const dialogs::LanguageModule& language,
                               const ControlSpec& spec) const;

    std::array<QWidget*, control::kCount + 1> widgets_{};
    QProgressBar* progress_ = nullptr;
    QLabel* time_used_ = nullptr;
    QLabel* string_info_ = nullptr;
    bool show_tips_ = true;
};

}  // namespace app::window
