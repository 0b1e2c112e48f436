// Arbitrary bytes as a template's substitution file, then a template filled
// with its substitutes.
#include <cstdint>
#include <string_view>

#include "board/exp_file.h"
#include "board/template_escaping.h"
#include "board/template_text.h"
#include "board/text_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The result is dropped: the lookup runs on raw bytes only to be exercised.
    board::exp_value(text, "Options", "OpenWithOptions");
    const board::Substitutes substitutes = board::substitutes_from_exp(text);
    board::VAL val{};
    board::PUZZLE puzzle{};
    // Fixed cell contents, e.g. k = 10 gives V 0 and ORG 2, so the cell tokens have values to
    // render.
    for (int k = 1; k <= board::kCells; ++k) {
        val.V[k] = static_cast<std::uint8_t>(k % 10);
        puzzle.ORG[k] = static_cast<std::uint8_t>(k % 9 + 1);
    }
    board::set_field_text(val.CAPTION, text.substr(0, 31));
    // Fixed caption and cell tokens come first, then at most 200 input bytes as further template
    // text, rendered with the fuzzed substitutes.
    board::render_template("CAPTION(); R1C1; SR2C2; R9C9; " + std::string(text.substr(0, 200)),
                           substitutes, {}, board::template_escaping("x.tpl", text), val, puzzle);
    return 0;
}
