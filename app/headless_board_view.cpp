/*
 * Prints message texts as plain lines and gives the board a clock when there is no window.
 */
#include "app/headless_board_view.h"

#include <chrono>

namespace app {

void print_message(std::FILE* stream, std::string_view text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR that is followed by LF is dropped. "a\r\nb" prints as "a\nb\n", and a lone CR
        // stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        lines += text[i];
    }
    lines += '\n';
    std::fputs(lines.c_str(), stream);
    // Flushing puts each line out at once.
    std::fflush(stream);
}

std::int64_t HeadlessBoardView::monotonic_centiseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() / 10;
}

}  // namespace app
