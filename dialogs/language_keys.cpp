/*
 * Builds, at compile time, a lower-case copy of every key name and a list of key numbers sorted by
 * those copies. find_key binary-searches that list with a lower-cased name.
 */
#include "dialogs/language_keys.h"

#include <numeric>

namespace dialogs {
namespace {

struct LowerName {
    std::array<char, kLongestKey> chars{};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {chars.data(), size}; }
};

constexpr std::array<LowerName, kKeyCount> kLowerNames = [] {
    std::array<LowerName, kKeyCount> names{};
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        names[i].size = kKeyNames[i].size();
        std::ranges::transform(kKeyNames[i], names[i].chars.begin(), utility::lower_1252);
    }
    return names;
}();

// Key numbers ordered by lower-case name, for the lookups while parsing.
constexpr std::array<std::uint8_t, kKeyCount> kKeysByName = [] {
    std::array<std::uint8_t, kKeyCount> order{};
    std::iota(order.begin(), order.end(), std::uint8_t{0});
    // The lower_bound in find_key must use this same projection, so that its search order matches
    // this sort.
    std::ranges::sort(order, {}, [](std::uint8_t i) { return kLowerNames[i].view(); });
    return order;
}();

static_assert(kKeyCount < 256);

}  // namespace

std::optional<LangKey> find_key(std::string_view lower_name) {
    const auto found = std::ranges::lower_bound(
        kKeysByName, lower_name, {}, [](std::uint8_t i) { return kLowerNames[i].view(); });
    // lower_bound stops at the first name not below the one sought. An unknown name therefore
    // lands on a neighbour and fails the equality test.
    if (found == kKeysByName.end() || kLowerNames[*found].view() != lower_name) return std::nullopt;
    return static_cast<LangKey>(*found);
}

std::string_view lower_key_name(LangKey key) {
    return kLowerNames[key_index(key)].view();
}

}  // namespace dialogs
