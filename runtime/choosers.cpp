/*
 * Shows Qt's file and font dialogs for requests whose texts are in code page 1252, or hands the
 * request to a chooser set through set_file_chooser or set_font_chooser, which then answers alone.
 * A filter written as "description|pattern|description|pattern" becomes Qt's filter entries, and
 * the entry chosen comes back as a 1-based index. Paths go through QFile's name encoding in both
 * directions.
 */
#include "runtime/choosers.h"

#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QStringList>
#include <utility>

#include "runtime/text_codec.h"

namespace runtime {
namespace {

FileChooser& file_chooser() {
    static FileChooser instance;
    return instance;
}

FontChooser& font_chooser() {
    static FontChooser instance;
    return instance;
}

// Parts pair up as description and pattern. `;` becomes a blank, as Qt separates patterns by
// blanks, and an empty or absent pattern becomes "*": "Puzzles|*.sdk;*.txt|All" gives "Puzzles
// (*.sdk *.txt)" and "All (*)". A pair with no description and pattern "*" is skipped, and a
// description that already ends in "(pattern)" is kept as it is.
QStringList filter_entries(std::string_view filter_1252) {
    const QStringList parts = from_1252(filter_1252).split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString pattern = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (pattern.isEmpty()) pattern = QStringLiteral("*");
        if (description.isEmpty() && pattern == QLatin1String("*")) continue;
        const QString bracketed = QLatin1Char('(') + pattern + QLatin1Char(')');
        entries << (description.endsWith(bracketed)
                        ? description
                        : (description + QLatin1Char(' ') + bracketed).trimmed());
    }
    return entries;
}

QString file_name(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

// ";;" separates entries in a Qt filter string.
QString file_dialog_filter(std::string_view filter_1252) {
    return filter_entries(filter_1252).join(QStringLiteral(";;"));
}

std::optional<FileChoice> choose_file(QWidget* parent, const FileRequest& request) {
    if (file_chooser()) return file_chooser()(request);
    const QStringList entries = filter_entries(request.filter_1252);
    // The first entry is preselected; with no entries, value(0) gives an empty string.
    QString selected = entries.value(0);
    const QString title = from_1252(request.title_1252);
    const QString start = file_name(request.start_path);
    const QString filter = entries.join(QStringLiteral(";;"));
    const QString chosen =
        request.kind == FileRequest::Kind::Open
            ? QFileDialog::getOpenFileName(parent, title, start, filter, &selected)
            : QFileDialog::getSaveFileName(parent, title, start, filter, &selected);
    if (chosen.isEmpty()) return std::nullopt;
    const auto index = entries.indexOf(selected);
    // An entry not found counts as the first; otherwise the second entry gives 2.
    return FileChoice{QFile::encodeName(chosen).toStdString(), index < 0 ? 1 : int(index) + 1};
}

std::optional<FontChoice> choose_font(QWidget* parent, const FontChoice& current,
                                      std::string_view title_1252) {
    if (font_chooser()) return font_chooser()(current);
    QFont initial(from_1252(current.face_1252));
    // A size of 0 or less keeps the font's default size.
    if (current.point_size > 0) initial.setPointSize(current.point_size);
    initial.setBold(current.bold);
    initial.setItalic(current.italic);
    QFontDialog dialog(initial, parent);
    if (!title_1252.empty()) dialog.setWindowTitle(from_1252(title_1252));
    if (!current.sample_1252.empty()) {
        // The dialog's sample is the line edit of its "Sample" group.
        for (auto* group : dialog.findChildren<QGroupBox*>())
            if (auto* sample = group->findChild<QLineEdit*>())
                sample->setText(from_1252(current.sample_1252));
    }
    // Cancelling gives no choice.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont font = dialog.selectedFont();
    return FontChoice{to_1252(font.family()), font.pointSize(), font.bold(), font.italic()};
}

// A chooser that tests false brings back the dialog, since choose_file asks the chooser only when
// it tests true.
void set_file_chooser(FileChooser chooser) {
    file_chooser() = std::move(chooser);
}

void set_font_chooser(FontChooser chooser) {
    font_chooser() = std::move(chooser);
}

}  // namespace runtime
