/*
 * Turns the board into text for the clipboard or for a caller's buffer. text_format_of classifies
 * the requested format. Board::RenderText then builds a framed grid, one of the built-in forms
 * through builtin_text, or a template file filled through render_template_file, which reads the
 * template and its substitution file to pick substitutes and escaping. Every result is trimmed of
 * trailing blanks and capped at kMaxRenderedText before it leaves. ExportAndOpen is a separate
 * step after a template export: it reads the same substitution file to decide what the written
 * file is opened with.
 */
#include "board/render_text.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "board/ascii_case.h"
#include "board/board.h"
#include "board/exp_file.h"
#include "board/template_text.h"
#include "board/text_fields.h"
#include "board/text_forms.h"

namespace board {

namespace {

// Reads the whole file as raw bytes. It gives nothing when the file cannot be opened or a read
// fails, and an empty string for an empty file.
std::optional<std::string> file_text(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return text;
}

}  // namespace

TextFormat text_format_of(std::string_view format) {
    // The slash test runs before case folding and before the named formats, so "txt/x" is a
    // template. An empty format is Default, and any unknown name is Other.
    if (format.find('/') != std::string_view::npos) return TextFormat::Template;
    const std::string f = lower_ascii(format);
    if (f.empty()) return TextFormat::Default;
    if (f == "txt") return TextFormat::Framed;
    if (f == ".") return TextFormat::Dotted;
    if (f == "-") return TextFormat::Dashed;
    if (f == "0") return TextFormat::Line;
    if (f == "rtf") return TextFormat::Rtf;
    if (f == "htm" || f == "html") return TextFormat::Html;
    if (f == "php") return TextFormat::Php;
    if (f == "sdk") return TextFormat::Sdk;
    return TextFormat::Other;
}

std::string builtin_text(TextFormat format, const VAL& val, const PUZZLE& puzzle) {
    switch (format) {
        case TextFormat::Dotted:
            return character_grid(val, puzzle, '.');
        case TextFormat::Dashed:
            return character_grid(val, puzzle, '-');
        case TextFormat::Line:
            return single_line(val, puzzle);
        case TextFormat::Rtf:
            return rtf_document(val, puzzle);
        case TextFormat::Html:
            return html_page(val, puzzle);
        case TextFormat::Php:
            return php_script(val, puzzle);
        // Framed, and any kind without its own case, gets the framed grid.
        default:
            return framed_grid(val, puzzle);
    }
}

bool is_template_too_big(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A size that cannot be read, as for a missing file, counts as not too big; file_text then
    // fails and the template yields nothing. For example, 65,533 bytes is refused and 65,532
    // passes.
    return !error && size >= kMaxRenderedText;
}

std::optional<std::string> render_template_file(const std::string& path, const VAL& val,
                                                const PUZZLE& puzzle, BoardView& view) {
    if (is_template_too_big(path)) {
        view.show_message("ReDiZi", kTemplateTooBigMessage);
        return std::nullopt;
    }
    auto text = file_text(path);
    if (!text || text->empty()) return std::nullopt;
    // Without a substitution file the default substitutes apply, and the escaping is chosen from
    // the template path alone.
    const auto exp = file_text(exp_path_of(path));
    const Substitutes substitutes = exp ? substitutes_from_exp(*exp) : default_substitutes();
    const TemplateEscaping escaping =
        template_escaping(path, exp ? std::optional<std::string_view>(*exp) : std::nullopt);
    return render_template(std::move(*text), substitutes, current_template_times(), escaping, val,
                           puzzle);
}

void ExportAndOpen(const std::string& template_path, const std::string& written_file,
                   BoardView& view) {
    const auto exp = file_text(exp_path_of(template_path));
    if (!exp) return;
    // OpenWith wins over OpenWithOptions; when neither is present the action is empty and nothing
    // happens.
    const std::string action =
        exp_value(*exp, "Options", "OpenWith")
            .value_or(exp_value(*exp, "Options", "OpenWithOptions").value_or(""));
    if (action.empty()) return;
    const std::string what = lower_ascii(action);
    if (what == "?" || what == "default") {
        view.open_document(written_file);
        return;
    }
    std::error_code error;
    // Any other action runs only when it names an existing regular file. A failed check sets error
    // and returns false, so nothing runs.
    if (std::filesystem::is_regular_file(action, error)) view.run_program(action, written_file);
}

int Board::RenderText(std::string_view format, std::string* buffer, std::size_t buffer_size,
                      bool default_flag, bool to_buffer) {
    const bool has_buffer = buffer != nullptr;
    const TextFormat kind = text_format_of(format);
    std::string text;
    switch (kind) {
        case TextFormat::Default:
            // Default output only goes to the clipboard, and only when the caller asks for it with
            // default_flag.
            if (has_buffer || !default_flag) return 0;
            // A puzzle with a level shows its level instead of a caption line.
            if (GetLevel() == 0) text.append(field_text(val_.CAPTION)).append(kCrlf);
            text += framed_grid(val_, puzzle_);
            break;
        case TextFormat::Sdk:
        case TextFormat::Other:
            if (has_buffer) return 0;
            text = framed_grid(val_, puzzle_);
            break;
        case TextFormat::Template:
            // Without a buffer, a template path puts the framed grid on the clipboard instead of
            // reading the file.
            if (!has_buffer) {
                text = framed_grid(val_, puzzle_);
                break;
            }
            if (auto rendered = render_template_file(std::string(format), val_, puzzle_, view_))
                text = std::move(*rendered);
            else
                return 0;
            break;
        default:
            text = builtin_text(kind, val_, puzzle_);
    }
    // find_last_not_of gives npos for an empty or all-blank text, and npos + 1 wraps to 0, so such
    // a text becomes empty. For example, "12.  " becomes "12." with length 3.
    text.resize(std::min(text.find_last_not_of(' ') + 1, kMaxRenderedText));
    // With a buffer but to_buffer false, the text still goes to the clipboard. The returned size
    // is the trimmed text's, even when buffer_size cut the copy shorter.
    if (has_buffer && to_buffer)
        buffer->assign(text, 0, std::min(text.size(), buffer_size));
    else
        view_.copy_to_clipboard(text);
    return static_cast<int>(text.size());
}

}  // namespace board
