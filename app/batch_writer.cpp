#include "app/batch_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "app/batch_puzzle.h"
#include "app/puzzle_writer.h"
#include "app/start_options.h"
#include "board/puzzle_file.h"
#include "board/render_text.h"
#include "utility/ascii_case.h"
#include "utility/atomic_file.h"

namespace app {

namespace {

constexpr std::string_view kTemplateError = " \r\nThe template gives no text: ";
constexpr std::string_view kBlankLine = "\r\n\r\n";

std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = utility::ascii_lower(c);
    return lower;
}

bool ends_with_ignoring_case(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           utility::equal_ignoring_ascii_case(text.substr(text.size() - end.size()), end);
}

// The extension that decides between appending and a file of its own: up to
// four characters after the last dot, without blanks, in lower case; with no
// dot the first four characters of the name.
std::string extension_of(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    std::string extension(dot == std::string_view::npos ? path.substr(0, 4)
                                                        : path.substr(dot + 1, 4));
    std::erase(extension, ' ');
    return lower_case(extension);
}

bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Appends to the file, creating it when missing; false when it cannot be
// opened or written whole.
bool append_to_file(const std::string& path, std::string_view bytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    const bool written = write_all(descriptor, bytes);
    return ::close(descriptor) == 0 && written;
}

BatchWriteResult write_native(std::string path, const board::VAL& val, const board::PUZZLE& puzzle,
                              const board::STRIKEOUTS& strikeouts, const ShowMessage& show) {
    if (!ends_with_ignoring_case(path, ".sdk")) path += ".sdk";
    std::error_code ignored;
    if (path.size() > kPathWidth) {
        show(std::string(kCreateError) + path);
        return {};
    }
    if (std::filesystem::exists(path, ignored) && is_write_protected(path)) {
        show(std::string(kCreateError) + path + std::string(kReadOnlyError));
        return {};
    }
    if (!append_to_file(path, board::WritePuzzleFile(val, puzzle, strikeouts))) {
        show(std::string(kCreateError) + path);
        return {};
    }
    return {true, false};
}

}  // namespace

bool is_book_output(const BatchOutput& output) {
    std::string_view file = output.file;
    while (!file.empty() && file.back() == ' ') file.remove_suffix(1);
    return ends_with_ignoring_case(file, ".pdf") ||
           utility::equal_ignoring_ascii_case(output.template_name, kBookFormat);
}

BatchWriteResult write_batch_puzzle(const BatchOutput& output, const board::VAL& val,
                                    const board::PUZZLE& puzzle,
                                    const board::STRIKEOUTS& strikeouts, const TextRenderer& render,
                                    const ShowMessage& show) {
    std::string path = output.file;
    while (!path.empty() && path.back() == ' ') path.pop_back();
    const std::size_t length = path.size();
    const std::size_t dot = path.rfind('.');
    const std::size_t dot_position = dot == std::string::npos ? 0 : dot + 1;
    const bool text_name = length > 4 && dot_position + 3 <= length;
    if (!text_name || utility::equal_ignoring_ascii_case(output.template_name, "sdk"))
        return write_native(std::move(path), val, puzzle, strikeouts, show);

    if (length > kPathWidth) {
        show(std::string(kCreateError) + path);
        return {};
    }
    // A cut-off template name would be another template: refuse it. A template
    // too big is refused here, so that its message goes where the run's
    // messages go (standard error without a display), never to a box.
    const std::string& template_name = output.template_name;
    const bool usable_name = template_name.size() <= kPathWidth;
    const bool too_big = usable_name &&
                         board::text_format_of(template_name) == board::TextFormat::Template &&
                         board::is_template_too_big(template_name);
    if (too_big) show(board::kTemplateTooBigMessage);
    std::string text = usable_name && !too_big ? render(template_name, val, puzzle) : std::string{};
    if (text.empty() || text.size() > kMaxRenderedBytes) {
        show(std::string(kCreateError) + path + std::string(kTemplateError) + output.template_name);
        return {};
    }
    if (utility::equal_ignoring_ascii_case(output.template_name, kTextTemplate))
        text += puzzle_title(val) + std::string(kBlankLine);

    if (extension_of(path) != kTextTemplate) {
        // A file of another kind holds one puzzle: made anew, never half written.
        if (utility::replace_file_atomically(path, text)) {
            show(std::string(kCreateError) + path);
            return {false, true};
        }
        return {true, true};
    }
    if (!append_to_file(path, text)) {
        show(std::string(kCreateError) + path);
        return {};
    }
    return {true, false};
}

}  // namespace app
