// The program's home page. A placeholder on a reserved domain until the
// project has a real site; everything that links to the site goes through here.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace dialogs {

// Host and path without a scheme, as the help links store it.
inline constexpr std::string_view kSiteAddress = "www.example.org/redizi";
inline constexpr std::string_view kWebScheme = "http://";

// Joins constant texts into one constant at compile time.
template <const std::string_view&... parts>
struct JoinedText {
    static constexpr auto storage = [] {
        std::array<char, (parts.size() + ... + 0)> joined{};
        auto out = joined.begin();
        ((out = std::copy(parts.begin(), parts.end(), out)), ...);
        return joined;
    }();
    static constexpr std::string_view value{storage.data(), storage.size()};
};

inline constexpr std::string_view kHomePageAddress = JoinedText<kWebScheme, kSiteAddress>::value;

}  // namespace dialogs
