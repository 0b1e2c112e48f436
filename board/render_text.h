// Which text a format asks for, template files, and the step after an
// export. The board's RenderText puts these together.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/board_view.h"
#include "board/puzzle_blocks.h"

namespace board {

enum class TextFormat {
    Default,
    Framed,
    Dotted,
    Dashed,
    Line,
    Rtf,
    Html,
    Php,
    Sdk,
    Template,
    Other
};

// Compared without regard to letter case; a path (holding "/") is a template.
TextFormat text_format_of(std::string_view format);

// The text of a built-in format (not Default, Sdk, Template or Other).
std::string builtin_text(TextFormat format, const VAL& val, const PUZZLE& puzzle);

// A template file of 65,533 bytes or more is refused with this message.
inline constexpr std::string_view kTemplateTooBigMessage =
    "Template-file to big.\r\nMax: 65532 Bytes";
bool is_template_too_big(const std::string& path);

// The template file filled with the puzzle; nothing when it cannot be read
// or is empty, or when it is too big (after showing the message).
std::optional<std::string> render_template_file(const std::string& path, const VAL& val,
                                                const PUZZLE& puzzle, BoardView& view);

// After an export through a template: what its substitution file names
// under "OpenWith" (or "OpenWithOptions") is run with the written file;
// "?" or "default" opens the file with the desktop's program.
void ExportAndOpen(const std::string& template_path, const std::string& written_file,
                   BoardView& view);

}  // namespace board
