#include "app/window/language_follower.h"

#include <algorithm>
#include <string>

#include "dialogs/builtin_blocks.h"
#include "dialogs/language_file_parser.h"
#include "runtime/text_codec.h"

namespace app::window {
namespace {

using dialogs::LangKey;

constexpr std::size_t kMaxCaption = 20;

QString caption(const dialogs::LanguageModule& language, LangKey key) {
    std::string text(1, '&');
    text += language.GetLangText(key);
    text.resize(std::min(text.size(), kMaxCaption));
    return runtime::from_1252(text);
}

}  // namespace

void LanguageFollower::language_selected(int language_number) {
    std::string block(dialogs::builtin_block(dialogs::base_language(language_number)));
    dialogs::LoadedTexts texts{};
    dialogs::parse_language_text(block, texts);
    const auto text = [&texts](LangKey key) {
        return runtime::from_1252(texts[dialogs::key_index(key)].value_or(std::string_view{}));
    };
    edit_menu_ = {text(LangKey::BtnUndo), text(LangKey::ItemCut), text(LangKey::ItemCopy),
                  text(LangKey::ItemPaste), text(LangKey::ItemSelect_all)};
}

void LanguageFollower::edit_menu_texts(std::string_view cut, std::string_view copy,
                                       std::string_view paste, std::string_view select_all) {
    edit_menu_.cut = runtime::from_1252(cut);
    edit_menu_.copy = runtime::from_1252(copy);
    edit_menu_.paste = runtime::from_1252(paste);
    edit_menu_.select_all = runtime::from_1252(select_all);
}

void LanguageFollower::language_loaded() {
    if (language_ == nullptr) return;
    runtime::set_standard_texts(
        {caption(*language_, LangKey::BtnOk), caption(*language_, LangKey::BtnYes),
         caption(*language_, LangKey::BtnNo), caption(*language_, LangKey::BtnCancel)},
        edit_menu_);
}

}  // namespace app::window
