/*
 * Converts between Windows-1252 bytes and Qt strings one unit at a time, with the table in utility
 * deciding each mapping in both directions.
 */
#include "runtime/text_codec.h"

#include "utility/windows_1252.h"

namespace runtime {

QString from_1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        // Every code point of the code page lies in the Basic Multilingual Plane.
        const char32_t code_point = utility::windows_1252_code_point(static_cast<unsigned char>(c));
        text.append(QChar(static_cast<char16_t>(code_point)));
    }
    return text;
}

std::string to_1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        // A surrogate pair is one character outside the code page, so it yields a single '?', not
        // two.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            bytes += '?';
            continue;
        }
        const auto byte = utility::windows_1252_byte(unit.unicode());
        // An empty result from windows_1252_byte marks a character the code page lacks.
        bytes += byte ? static_cast<char>(*byte) : '?';
    }
    return bytes;
}

}  // namespace runtime
