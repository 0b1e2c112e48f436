// The information line under the board: one message at a time with the help
// page that explains it, hidden 15 seconds after it was shown (30 ticks of
// the window timer) or at the next button press.
#pragma once

#include <string>
#include <string_view>

namespace app::window {

class InformationLine {
  public:
    static constexpr int kTicksShown = 30;
    static constexpr std::size_t kHelpContextWidth = 31;

    // Shows `text` and starts the countdown; an empty help context keeps the
    // one already set.
    void show(std::string_view text, std::string_view help_context = {});
    // Shows `text` without a countdown (a batch run's progress).
    void show_steady(std::string_view text);
    // Hides the line and clears the help context.
    void hide();
    // One timer tick; true when this tick hid the line.
    bool tick();

    bool visible() const { return visible_; }
    bool counting() const { return counting_; }
    const std::string& text() const { return text_; }
    // The help page id of the message shown; empty = general help.
    const std::string& help_context() const { return help_context_; }
    void set_help_context(std::string_view context);

  private:
    std::string text_;
    std::string help_context_;
    bool visible_ = false;
    bool counting_ = false;
    int ticks_ = 0;
};

}  // namespace app::window
