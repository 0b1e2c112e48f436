/*
 * Reads and edits one INI file on disk through the text functions of profile_text. Each lookup
 * reads the file afresh. Each edit reads it, computes the new text and hands that to
 * replace_file_atomically only when it differs from the old text.
 */
#include "utility/profile.h"

#include "utility/atomic_file.h"
#include "utility/profile_text.h"

namespace utility {

std::optional<std::string> Profile::find(std::string_view section, std::string_view key) const {
    std::string text;
    if (read_whole_file(file_, text, kMaxBytes)) return std::nullopt;
    return profile_lookup(text, section, key);
}

std::string Profile::read_text(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    std::optional<std::string> value = find(section, key);
    return value ? std::move(*value) : std::string(fallback);
}

std::error_code Profile::write(std::string_view section, std::string_view key,
                               std::string_view value) {
    std::string text;
    if (const std::error_code error = load_for_edit(text)) return error;
    const std::optional<std::string> edited = profile_with_value(text, section, key, value);
    if (!edited) return std::make_error_code(std::errc::invalid_argument);
    return store_if_changed(text, *edited);
}

std::error_code Profile::remove(std::string_view section, std::string_view key) {
    std::string text;
    if (const std::error_code error = load_for_edit(text)) return error;
    return store_if_changed(text, profile_without_key(text, section, key));
}

// A missing file edits as empty; any other read failure stops the edit.
std::error_code Profile::load_for_edit(std::string& text) const {
    const std::error_code error = read_whole_file(file_, text, kMaxBytes);
    // Only a missing file is treated as empty, so an unreadable file stops write and remove
    // instead of being replaced by an edit of empty text.
    if (error == std::errc::no_such_file_or_directory) return {};
    return error;
}

std::error_code Profile::store_if_changed(const std::string& old_text,
                                          const std::string& new_text) {
    // Skipping identical text means that setting a value to what it already is, or removing an
    // absent key, leaves the file untouched; removing from a missing file creates no file.
    if (new_text == old_text) return {};
    return replace_file_atomically(file_, new_text);
}

}  // namespace utility
