// Opening files and addresses with the desktop's programs (the browser, the
// mail program, the program for a file's type). Tests listen instead.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace runtime {

// Opens an existing file (file-system bytes) in the program the desktop has
// for it. False when the file does not exist or nothing could open it.
bool open_document(const std::string& path);

// Opens an address with a scheme ("https://…", "mailto:…"). False for text
// that is no such address or when nothing could open it.
bool open_address(const std::string& url);

// A new mail with no recipient, to be shown to the user for editing:
// "mailto:?subject=…&body=…", both percent-encoded UTF-8, line breaks in the
// body as CR LF.
std::string mailto_address(std::string_view subject_1252, std::string_view body_1252);

// Replaces the desktop in tests: the listener receives the address (a
// "file://" address for documents) and answers whether it was opened. An
// empty function restores the desktop.
void set_desktop_listener(std::function<bool(const std::string& url)> listener);

}  // namespace runtime
