// The one place where Windows-1252 bytes (language texts, captions, symbols)
// meet Qt's Unicode strings.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace runtime {

// Every byte has a character: the five bytes the code page leaves undefined
// stand for the control characters of the same value, so nothing is lost.
QString from_1252(std::string_view bytes);

// Characters the code page cannot show become "?", as the system conversion
// does; a surrogate pair counts as one character.
std::string to_1252(const QString& text);

}  // namespace runtime
