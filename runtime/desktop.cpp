/*
 * Opens files and addresses through the desktop's URL handling and builds mailto addresses from
 * Windows-1252 text. Every request goes through open_url, which hands it to the test listener
 * instead whenever one is set.
 */
#include "runtime/desktop.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <utility>

#include "runtime/text_codec.h"

namespace runtime {
namespace {

// A function-local static, so the listener exists before any caller uses it; it stays empty until
// set_desktop_listener stores one.
std::function<bool(const std::string&)>& listener() {
    static std::function<bool(const std::string&)> instance;
    return instance;
}

bool open_url(const QUrl& url) {
    // A set listener replaces the desktop entirely: it gets the fully encoded address text, and
    // its answer is returned.
    if (listener()) return listener()(url.toString(QUrl::FullyEncoded).toStdString());
    return QDesktopServices::openUrl(url);
}

// Every byte but the unreserved characters as %XX.
std::string percent_encoded(const QString& text) {
    return text.toUtf8().toPercentEncoding().toStdString();
}

// Lone LF and lone CR become CR LF, as mail bodies need.
QString with_crlf_line_breaks(const QString& text) {
    QString normalised = text;
    // The order matters: CR LF is collapsed to LF first so it is not doubled, e.g. "a\r\nb\rc"
    // becomes "a\nb\nc" and then "a\r\nb\r\nc".
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    normalised.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return normalised;
}

}  // namespace

bool open_document(const std::string& path) {
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    const QFileInfo file(name);
    // This is checked before open_url, so a missing file fails even while a listener is set.
    if (name.isEmpty() || !file.exists()) return false;
    return open_url(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool open_address(const std::string& url) {
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!address.isValid() || address.scheme().isEmpty()) return false;
    return open_url(address);
}

std::string mailto_address(std::string_view subject_1252, std::string_view body_1252) {
    return "mailto:?subject=" + percent_encoded(from_1252(subject_1252)) +
           "&body=" + percent_encoded(with_crlf_line_breaks(from_1252(body_1252)));
}

void set_desktop_listener(std::function<bool(const std::string& url)> new_listener) {
    listener() = std::move(new_listener);
}

}  // namespace runtime
