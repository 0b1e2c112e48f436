// Help pages: the address of a page on the program's site, with the language
// and the program version, or a help page beside the program when the
// computer works offline.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "dialogs/language_module.h"
#include "dialogs/language_services.h"

namespace dialogs {

inline constexpr std::string_view kVersionText = "10.09";
inline constexpr int kBuildNumber = 1009;
inline constexpr std::size_t kMaxHelpLanguageId = 10;
inline constexpr std::size_t kMaxHelpId = 64;

struct HelpTarget {
    std::string address;         // a web address, or empty for a local file
    std::filesystem::path file;  // a local help page, or empty for an address
};

class HelpLinks {
  public:
    HelpLinks(const LanguageModule& language, const OfflineState& offline, PageOpener& opener)
        : language_(language), offline_(offline), opener_(opener) {}

    // `page` as "help/?id=settings", "faq/" or empty for the home page;
    // an empty `language_id` means the language in use.
    void OpenHelpPage(std::string_view page, std::string_view language_id = {},
                      bool home = false) const;

    HelpTarget help_target(std::string_view page, std::string_view language_id, bool home) const;

    // The window that leaves the top-most order before a page opens (nullptr: none).
    void set_top_most_window(TopMostWindow* window) { top_most_ = window; }

  private:
    std::filesystem::path local_help_page(std::string_view page) const;

    const LanguageModule& language_;
    const OfflineState& offline_;
    PageOpener& opener_;
    TopMostWindow* top_most_ = nullptr;
};

// Bytes outside the unreserved URL characters and `keep` as "%XX" of their
// UTF-8 form (the input is Windows-1252).
std::string percent_encoded(std::string_view text, std::string_view keep = {});

}  // namespace dialogs
