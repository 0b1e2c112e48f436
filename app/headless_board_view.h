// The board's view when there is no window: nothing is painted, nobody
// types, and a message the user must see goes to standard error, so that no
// box ever waits for a click.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "board/quiet_view.h"

namespace app {

// Prints a message box's text as lines on `stream`: CR LF becomes a line end.
void print_message(std::FILE* stream, std::string_view text);

class HeadlessBoardView : public board::QuietView {
  public:
    explicit HeadlessBoardView(std::FILE* messages = stderr) : messages_(messages) {}

    void show_message(std::string_view, std::string_view text) override {
        print_message(messages_, text);
    }
    std::int64_t monotonic_centiseconds() override;

  private:
    std::FILE* messages_;
};

}  // namespace app
