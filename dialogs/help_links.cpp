/*
 * Turns a help page into either a web address on the program's site or a local help file.
 * help_target picks the case. The home page or an empty page gives the site root. A page without a
 * query gives the site page. A page with a query gives the local file when the computer is offline
 * and the file is found, and the site page otherwise. Each web address ends with the language, the
 * version and, when positive, the build number. OpenHelpPage takes the top-most window out of that
 * order first, then hands the file or the address to the opener.
 */
#include "dialogs/help_links.h"

#include <algorithm>

#include "dialogs/folder_lookup.h"
#include "dialogs/site_address.h"
#include "dialogs/text_utilities.h"
#include "utility/windows_1252.h"

namespace dialogs {
namespace {

// Characters a page text may use for its own structure.
constexpr std::string_view kPageStructure = "/?=&";

bool unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string lower_ascii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
    return lower;
}

std::string web_address(std::string_view path_and_query, std::string_view language) {
    std::string address = std::string(kWebScheme) + lower_ascii(kSiteAddress) + "/";
    address += path_and_query;
    // The language is always the last value before ver, which is why callers end the page text
    // with "?l=" or "&l=".
    address += language.empty() ? std::string{} : percent_encoded(language);
    address += "&ver=" + std::string(kVersionText);
    if (kBuildNumber > 0) address += "&b=" + std::to_string(kBuildNumber);
    return address;
}

// An id that could leave the help folder is no page of it.
bool usable_help_id(std::string_view id) {
    return !id.empty() && id.find_first_of("/\\") == std::string_view::npos && id != "." &&
           id != "..";
}

}  // namespace

std::string percent_encoded(std::string_view text, std::string_view keep) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    // The text is converted to UTF-8 first, so the 1252 byte for "é" becomes "%C3%A9", and a space
    // becomes "%20".
    for (const char c : utility::windows_1252_to_utf8(text)) {
        if (unreserved(c) || keep.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}

std::filesystem::path HelpLinks::local_help_page(std::string_view page) const {
    const std::string lower_page = lower_ascii(page);
    // "id=" is found in a lower-case copy and then read from page at the same offset, which lines
    // up because ASCII lowering keeps the length.
    const std::size_t id_at = lower_page.find("id=");
    // When the computer is online or there is no id, no local page is used.
    if (id_at == std::string::npos || !offline_.offline()) return {};
    // The id is cut to kMaxHelpId bytes before the trailing blanks go.
    const std::string_view id = trim_trailing_blanks(page.substr(id_at + 3, kMaxHelpId));
    const std::filesystem::path& folder = language_.program_folder();
    if (usable_help_id(id)) {
        if (const auto help = find_ignoring_case(folder, "help")) {
            if (auto file = find_ignoring_case(*help, std::string(id) + ".html")) return *file;
        }
    }
    // An unusable or missing id falls back to the folder's help.html.
    if (const auto help = find_ignoring_case(folder, "Help")) {
        if (auto file = find_ignoring_case(*help, "help.html")) return *file;
    }
    return {};
}

HelpTarget HelpLinks::help_target(std::string_view page, std::string_view language_id,
                                  bool home) const {
    std::string language(trim_trailing_blanks(language_id));
    if (language.empty()) language = language_.GetLangText(LangKey::LangID);
    // The language is cut to kMaxHelpLanguageId bytes.
    language.resize(std::min(language.size(), kMaxHelpLanguageId));

    if (home || page.empty()) return {web_address("?l=", language), {}};
    const std::string encoded_page = percent_encoded(trim_trailing_blanks(page), kPageStructure);
    // A page with no query, such as "faq/", always opens on the site, even offline.
    if (page.find('?') == std::string_view::npos) {
        return {web_address(encoded_page + "?l=", language), {}};
    }
    if (auto file = local_help_page(page); !file.empty()) return {{}, std::move(file)};
    return {web_address(encoded_page + "&l=", language), {}};
}

void HelpLinks::OpenHelpPage(std::string_view page, std::string_view language_id, bool home) const {
    const HelpTarget target = help_target(page, language_id, home);
    if (top_most_ != nullptr) top_most_->leave_top_most();
    if (!target.file.empty()) {
        opener_.open_file(target.file);
    } else {
        opener_.open_address(target.address);
    }
}

}  // namespace dialogs
