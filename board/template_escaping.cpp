/*
 * Decides how outside texts are escaped inside a template and applies that choice character by
 * character. template_escaping checks, in order, an Escaping value in the substitution file's
 * Options, the template path's extension and the DefaulExtension value, falling back to None.
 * escaped_text then maps each character through html_entity or latex_text, keeping those that map
 * to nothing.
 */
#include "board/template_escaping.h"

#include "board/ascii_case.h"
#include "board/exp_file.h"

namespace board {

namespace {

// An unknown name gives nothing, so template_escaping moves on to the extensions.
std::optional<TemplateEscaping> escaping_named(std::string_view name) {
    if (same_ignoring_case(name, "html")) return TemplateEscaping::Html;
    if (same_ignoring_case(name, "latex")) return TemplateEscaping::Latex;
    if (same_ignoring_case(name, "none")) return TemplateEscaping::None;
    return std::nullopt;
}

// The extension of a file name or of a "DefaulExtension" value (".html").
std::optional<TemplateEscaping> escaping_of_extension(std::string_view name) {
    const auto dot = name.find_last_of('.');
    // A slash after the last dot means the dot belongs to a directory name, as in "out.v2/page",
    // so there is no extension.
    if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos)
        return std::nullopt;
    // A bare ".html" also works: the dot is at 0 and the extension is "html".
    const std::string_view extension = name.substr(dot + 1);
    if (same_ignoring_case(extension, "htm") || same_ignoring_case(extension, "html"))
        return TemplateEscaping::Html;
    if (same_ignoring_case(extension, "tex")) return TemplateEscaping::Latex;
    return std::nullopt;
}

std::string_view html_entity(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\'':
            return "&#39;";
        default:
            // An empty view means the character is kept as it is.
            return {};
    }
}

std::string_view latex_text(char c) {
    switch (c) {
        case '\\':
            return "\\textbackslash{}";
        case '{':
            return "\\{";
        case '}':
            return "\\}";
        case '$':
            return "\\$";
        case '&':
            return "\\&";
        case '#':
            return "\\#";
        case '%':
            return "\\%";
        case '_':
            return "\\_";
        case '^':
            return "\\textasciicircum{}";
        case '~':
            return "\\textasciitilde{}";
        default:
            // A line break would end the comment a caption may stand in.
            return static_cast<unsigned char>(c) < 32 ? " " : std::string_view{};
    }
}

}  // namespace

TemplateEscaping template_escaping(std::string_view template_path,
                                   std::optional<std::string_view> exp_text) {
    if (exp_text) {
        if (const auto declared = exp_value(*exp_text, "Options", "Escaping"))
            if (const auto escaping = escaping_named(*declared)) return *escaping;
    }
    if (const auto escaping = escaping_of_extension(template_path)) return *escaping;
    if (exp_text) {
        if (const auto extension = exp_value(*exp_text, "Options", "DefaulExtension"))
            if (const auto escaping = escaping_of_extension(*extension)) return *escaping;
    }
    return TemplateEscaping::None;
}

std::string escaped_text(std::string_view text, TemplateEscaping escaping) {
    // None is a plain copy.
    if (escaping == TemplateEscaping::None) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const std::string_view replacement =
            escaping == TemplateEscaping::Html ? html_entity(c) : latex_text(c);
        // For example, with html a<b becomes a&lt;b, and with latex 50% becomes 50\%.
        if (replacement.empty())
            out += c;
        else
            out += replacement;
    }
    return out;
}

}  // namespace board
