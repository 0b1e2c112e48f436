// The file and font choosers. Tests replace the user with a function that
// answers the request instead of a dialog.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace runtime {

struct FileRequest {
    enum class Kind { Open, Save };

    Kind kind = Kind::Open;
    std::string title_1252;
    std::string start_path;   // a file or folder in file-system bytes; empty: the current folder
    std::string filter_1252;  // "ReDiZi (*.sdk)|*.sdk|Text (*.txt)|*.txt"; empty: all files
};

struct FileChoice {
    std::string path;      // file-system bytes
    int filter_index = 1;  // 1-based pair of the filter the user had chosen

    bool operator==(const FileChoice&) const = default;
};

// Nothing when the user cancels. Opening only offers existing files; saving
// over an existing file asks first.
std::optional<FileChoice> choose_file(QWidget* parent, const FileRequest& request);

struct FontChoice {
    std::string face_1252;
    int point_size = 0;  // 0: the chooser's default
    bool bold = false;
    bool italic = false;
    std::string sample_1252 = {};  // the text the chooser shows the fonts with; empty: its own

    bool operator==(const FontChoice&) const = default;
};

std::optional<FontChoice> choose_font(QWidget* parent, const FontChoice& current,
                                      std::string_view title_1252 = {});

// Description and pattern pairs separated by "|" in the form the file dialog
// takes: "ReDiZi (*.sdk);;Text (*.txt)". Patterns may hold several
// extensions separated by ";". A description without its pattern gets it
// appended; a pair without a pattern matches all files.
QString file_dialog_filter(std::string_view filter_1252);

using FileChooser = std::function<std::optional<FileChoice>(const FileRequest&)>;
using FontChooser = std::function<std::optional<FontChoice>(const FontChoice&)>;

// An empty function restores the dialog.
void set_file_chooser(FileChooser chooser);
void set_font_chooser(FontChooser chooser);

}  // namespace runtime
