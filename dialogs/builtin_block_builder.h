// Builds a built-in text block at compile time from a table of UTF-8 texts.
//
//   LangID               =en                  "=" in column 22
//   BtnUnmarkField        =Unmark Field(s)    one blank more: column 23
//   ItemRestoreCandidates=Reset candidates    the key fills 21 columns itself
//
// Only translation sources include this header.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "dialogs/language_keys.h"
#include "utility/windows_1252.h"

namespace dialogs::block_builder {

struct KeyText {
    LangKey key;
    std::string_view utf8;
};

// Every key but `Language` has a line.
inline constexpr std::size_t kBlockKeyCount = kKeyCount - 1;
using KeyTexts = std::array<KeyText, kBlockKeyCount>;

constexpr std::size_t key_field_width(LangKey key) {
    const std::size_t width = std::max<std::size_t>(21, key_name(key).size());
    return key == LangKey::BtnUnmarkField ? width + 1 : width;
}

// True when the table holds every block key once, in key-table order.
constexpr bool complete_and_in_order(const KeyTexts& texts) {
    std::size_t next = 0;
    for (const KeyText& entry : texts) {
        if (next == key_index(LangKey::Language)) ++next;
        if (key_index(entry.key) != next++) return false;
    }
    return next == kKeyCount;
}

constexpr std::size_t block_size(const KeyTexts& texts) {
    std::size_t size = 0;
    for (const KeyText& entry : texts) {
        const auto length = utility::windows_1252_length(entry.utf8);
        if (!length) throw "a built-in text has a character outside Windows-1252";
        size += key_field_width(entry.key) + 1 + *length + 2;
    }
    return size;
}

template <std::size_t size>
constexpr std::array<char, size> build_block(const KeyTexts& texts) {
    std::array<char, size> block{};
    auto out = block.begin();
    for (const KeyText& entry : texts) {
        const std::string_view name = key_name(entry.key);
        out = std::copy(name.begin(), name.end(), out);
        out = std::fill_n(out, key_field_width(entry.key) - name.size(), ' ');
        *out++ = '=';
        out = utility::copy_as_windows_1252(entry.utf8, out);
        *out++ = '\r';
        *out++ = '\n';
    }
    return block;
}

constexpr KeyTexts english_texts() {
    KeyTexts texts{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (i != key_index(LangKey::Language)) {
            texts[next++] = {static_cast<LangKey>(i), kEnglishTexts[i]};
        }
    }
    return texts;
}

// The block of a translation table, built once at compile time.
template <const KeyTexts& texts>
std::string_view block_of() {
    static_assert(complete_and_in_order(texts), "keys missing or out of order");
    static constexpr auto storage = build_block<block_size(texts)>(texts);
    return {storage.data(), storage.size()};
}

}  // namespace dialogs::block_builder
