// The puzzle writer of Save, Export and the working puzzle:
//
//   (empty name)   the working puzzle "default.sdk_" in the settings folder
//   name.txt       the framed text, then the caption and a blank line
//   name.htm ...   the text of that format or, for an export, of its template
//   name, name.x   a format that gives no text: the puzzle file, ".sdk" added
//
// Every write replaces the file whole (a failed write leaves the old one), a
// puzzle file marked write-protected is never written over, and saving asks
// for the caption when the settings say so.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "board/board.h"
#include "utility/profile.h"

namespace app {

inline constexpr std::string_view kCreateError = "Error creating file:\r\n";
inline constexpr std::string_view kReadOnlyError = " \r\nPuzzle is read only.";

enum class WriteMode { Create, ExportAndOpen };

struct PuzzleWriterHooks {
    // The text of the puzzle in a format ("txt", "htm", ...) or through a
    // template path; empty when it gives none.
    std::function<std::string(std::string_view format)> render;
    // The caption prompt over the blocks: the entry's length, -1 for Cancel.
    std::function<int()> ask_caption;
    std::function<void(std::string_view text)> show_error;
    // After an export: what the template's settings file asks for the file.
    std::function<void(const std::string& template_path, const std::string& written)>
        export_and_open;
};

struct PuzzleWrite {
    std::string name;  // becomes the written path; empty: the working puzzle
    WriteMode mode = WriteMode::Create;
    std::string template_path;  // the export's template
    std::filesystem::path settings_folder;
};

// Writes the puzzle as the name asks; the bytes written, 0 on failure or when
// the caption prompt was cancelled. The blocks take the caption, the flags
// and the write protection they were written with.
std::size_t write_puzzle(PuzzleWrite& request, board::PuzzleBlocks blocks,
                         utility::Profile& settings, const PuzzleWriterHooks& hooks);

// Whether an existing puzzle file carries the write-protect mark.
bool is_write_protected(const std::string& path);

// The first bytes of a file, as many as a puzzle reader looks at (a puzzle
// file of several records is read up to its first); false when unreadable.
bool read_puzzle_bytes(const std::string& path, std::string& bytes);

// The name after the last "/".
std::string_view file_name_part(std::string_view path);

// The name part of a path (file-system bytes) as the puzzle's fields hold
// text: Windows-1252, or the bytes as they are when they are no UTF-8 of it.
std::string file_name_text(std::string_view path);

// The caption an opened file without one takes: its name less the last four
// characters (nothing for a name that short).
std::string caption_of_opened_file(std::string_view path);

}  // namespace app
