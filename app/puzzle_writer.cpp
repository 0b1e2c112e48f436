/*
 * Writes the puzzle in play to disk in one of three forms: as the working puzzle in the settings
 * folder, as a puzzle file, or as text rendered by a caller-supplied hook. write_puzzle picks the
 * form from the name part of the requested path. It refuses puzzle files that are write-protected,
 * runs the caption prompt, and writes through an atomic replacement. Errors reach the user through
 * hooks.show_error and count as 0 bytes written. The other public functions work on file names and
 * read a puzzle file's head.
 */
#include "app/puzzle_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "app/program_names.h"
#include "app/settings_keys.h"
#include "board/puzzle_file.h"
#include "board/text_fields.h"
#include "utility/ascii_case.h"
#include "utility/atomic_file.h"
#include "utility/windows_1252.h"

namespace app {

namespace {

constexpr std::string_view kTextFormat = "txt";
constexpr std::string_view kBlankLine = "\r\n\r\n";
// Bits a caption from the prompt keeps: the others (the level among them) go.
constexpr std::int32_t kKeptWithCaption = 0x0FF00000;

bool ends_with_ignoring_case(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           utility::equal_ignoring_ascii_case(text.substr(text.size() - end.size()), end);
}

// The format a name asks for: up to four characters after the last dot of
// its name part, or with no dot the first four, without blanks, lower case.
std::string format_of(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // Example: "grid.HTML" gives "html", "grid.sudoku" gives "sudo" and "README" gives "read".
    std::string format(dot == std::string_view::npos ? name.substr(0, 4) : name.substr(dot + 1, 4));
    std::erase(format, ' ');
    for (char& c : format) c = utility::ascii_lower(c);
    return format;
}

// Names long enough with three characters after their last dot may be text.
bool may_be_text(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const std::size_t dot_position = dot == std::string_view::npos ? 0 : dot + 1;
    // Example: "ab.txt" passes, while "ab.tx" fails because only two characters follow its dot.
    return name.size() > 4 && dot_position + 3 <= name.size();
}

std::size_t refuse(const std::string& path, bool read_only, const PuzzleWriterHooks& hooks) {
    // Returns 0, so callers can pass it on as nothing written; the message is the create error,
    // then the path, then the read-only note for protected files.
    std::string text(kCreateError);
    text += path;
    if (read_only) text += kReadOnlyError;
    hooks.show_error(text);
    return 0;
}

std::size_t replace(const std::string& path, const std::string& contents,
                    const PuzzleWriterHooks& hooks) {
    if (utility::replace_file_atomically(path, contents)) return refuse(path, false, hooks);
    return contents.size();
}

std::size_t write_working_puzzle(const PuzzleWrite& request, board::PuzzleBlocks blocks,
                                 utility::Profile& settings, const PuzzleWriterHooks& hooks) {
    // The working puzzle has a fixed name in the settings folder, and CurFilename records the
    // puzzle's own file name field.
    const std::string path = (request.settings_folder / kWorkingPuzzleName).string();
    const std::size_t written =
        replace(path, board::WritePuzzleFile(blocks.val, blocks.puzzle, blocks.strikeouts), hooks);
    settings.write("Settings", "CurFilename", board::field_text(blocks.puzzle.FILENAME));
    return written;
}

// The caption prompt as the settings ask; false when the user cancelled.
bool settle_caption(board::VAL& val, utility::Profile& settings, const PuzzleWriterHooks& hooks) {
    if (!asks_for_puzzle_caption(settings)) return true;
    const int length = hooks.ask_caption();
    // A negative length means the prompt was cancelled; a positive one clears every flag bit
    // outside kKeptWithCaption.
    if (length < 0) return false;
    if (length > 0) val.FLFLAGS &= kKeptWithCaption;
    return true;
}

}  // namespace

std::string_view file_name_part(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Only '/' separates folders; with no slash the whole path is the name.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string file_name_text(std::string_view path) {
    const std::string_view name = file_name_part(path);
    // When no Windows-1252 form comes back, the UTF-8 bytes are used as they are.
    return utility::utf8_to_windows_1252(name).value_or(std::string(name));
}

std::string caption_of_opened_file(std::string_view path) {
    const std::string name = file_name_text(path);
    // Drops the last four characters, such as ".sdk": "Easy 1.sdk" gives "Easy 1", and a name of
    // four characters or fewer gives an empty caption.
    return name.size() <= 4 ? std::string{} : name.substr(0, name.size() - 4);
}

bool read_puzzle_bytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    // Only the head is read, at most kHead bytes; a shorter file gives its whole contents.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    // A text file this long is refused anyway; a puzzle file's first record fits.
    constexpr std::size_t kHead = std::max(board::kMaxTextFileBytes, board::kPuzzleFileSize);
    bytes.resize(kHead);
    std::size_t got = 0;
    while (got < kHead) {
        const ssize_t n = ::read(descriptor, bytes.data() + got, kHead - got);
        if (n == 0) break;
        if (n < 0) {
            // Interrupted reads are retried; any other error closes the file and returns false
            // with empty bytes.
            if (errno == EINTR) continue;
            ::close(descriptor);
            bytes.clear();
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(descriptor);
    bytes.resize(got);
    return true;
}

bool is_write_protected(const std::string& path) {
    std::string head;
    // A file that cannot be read counts as not protected.
    if (!read_puzzle_bytes(path, head)) return false;
    board::VAL scratch{};
    const int flags = board::ReadPuzzleFile(path, head, scratch, nullptr, nullptr, nullptr).code;
    return (flags & board::kReadOnly) != 0;
}

std::size_t write_puzzle(PuzzleWrite& request, board::PuzzleBlocks blocks,
                         utility::Profile& settings, const PuzzleWriterHooks& hooks) {
    board::VAL& val = blocks.val;
    // blocks is a copy, so clearing the read-only flag affects only what is written here.
    val.FLFLAGS &= ~board::kReadOnly;
    if (request.name.empty()) return write_working_puzzle(request, blocks, settings, hooks);

    std::string& path = request.name;
    while (!path.empty() && path.back() == ' ') path.pop_back();
    const std::string_view name = file_name_part(path);
    // The name part alone chooses: a dot in a folder's name must not.
    const bool exporting = request.mode == WriteMode::ExportAndOpen;
    // When exporting, the template path is handed to render in place of a format.
    const std::string format = exporting ? request.template_path : format_of(name);
    // A name is written as text only when it may be text and the render hook yields something for
    // the format.
    const bool text = may_be_text(name) && !hooks.render(format).empty();

    if (!text) {
        if (!ends_with_ignoring_case(path, ".sdk")) path += ".sdk";
        if (!board::is_edit_mode(blocks.puzzle) && board::field_text(val.CAPTION).empty())
            board::set_field_text(val.CAPTION, board::caption_from_file_name(file_name_text(path)));
        std::error_code ignored;
        // Only an existing puzzle file's read-only flag is checked; text output goes ahead without
        // this check.
        if (std::filesystem::exists(path, ignored) && is_write_protected(path))
            return refuse(path, true, hooks);
    }
    // A cancelled prompt writes nothing and returns 0.
    if (!settle_caption(val, settings, hooks)) return 0;
    if (!text)
        return replace(path, board::WritePuzzleFile(val, blocks.puzzle, blocks.strikeouts), hooks);

    // Rendered after the prompt, so that the text shows the caption given there.
    std::string contents = hooks.render(format);
    if (!exporting && format == kTextFormat)
        contents.append(board::field_text(val.CAPTION)).append(kBlankLine);
    const std::size_t written = replace(path, contents, hooks);
    // The exported file is opened only after something was written.
    if (written != 0 && exporting) hooks.export_and_open(request.template_path, path);
    return written;
}

}  // namespace app
