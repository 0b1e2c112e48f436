// How a template takes the texts it does not hold itself (the caption, the
// time and the date), so that a caption from a downloaded puzzle file cannot
// turn into markup. The substitution file may say so in section "Options":
//
//   Escaping=html     & < > " ' as entities
//   Escaping=latex    \ { } $ & # ^ _ ~ % as LaTeX text, line breaks as blanks
//   Escaping=none     as they are
//
// Without that key (or with another value) the template's own extension
// decides, then the "DefaulExtension" of its substitution file: .htm and .html
// mean html, .tex latex, anything else none. The cell substitutes are the
// template author's own text and are never escaped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace board {

enum class TemplateEscaping { None, Html, Latex };

// `exp_text` is the substitution file's text, when there is one.
TemplateEscaping template_escaping(std::string_view template_path,
                                   std::optional<std::string_view> exp_text);

std::string escaped_text(std::string_view text, TemplateEscaping escaping);

}  // namespace board
