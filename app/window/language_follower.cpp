/*
 * Builds the edit menu's texts from the built-in block of the chosen language's base language,
 * lets a language file replace all of them but Undo, and on each load installs the message box and
 * passes the button captions and menu texts on.
 */
#include "app/window/language_follower.h"

#include <string>

#include "dialogs/builtin_blocks.h"
#include "dialogs/language_file_parser.h"
#include "dialogs/message_box.h"
#include "runtime/text_codec.h"

namespace app::window {
namespace {

using dialogs::LangKey;

}  // namespace

void LanguageFollower::language_selected(int language_number) {
    std::string block(dialogs::builtin_block(dialogs::base_language(language_number)));
    dialogs::LoadedTexts texts{};
    dialogs::parse_language_text(block, texts);
    const auto text = [&texts](LangKey key) {
        // A key missing from the block gives an empty text; every text is converted from
        // Windows-1252.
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
    // Before follow has been called, a load changes nothing.
    if (language_ == nullptr) return;
    dialogs::InstallMessageBox(*language_, true);
    const dialogs::MessageCaptions captions = dialogs::message_captions(*language_);
    runtime::set_standard_texts(
        {runtime::from_1252(captions.ok), runtime::from_1252(captions.yes),
         runtime::from_1252(captions.no), runtime::from_1252(captions.cancel)},
        edit_menu_);
}

}  // namespace app::window
