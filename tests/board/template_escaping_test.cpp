/*
 * Checks how a template's escaping is chosen and what each escaping does to text. An Escaping key
 * under [Options] in the .exp wins when its value is known, in any case and with blanks around the
 * equals sign. Otherwise the extension named by DefaulExtension, or that of the template path
 * itself, decides, and a directory name never counts.
 */
#include "board/template_escaping.h"

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using board::TemplateEscaping;

struct EscapingCase {
    std::string_view path;
    std::optional<std::string_view> exp;
    TemplateEscaping expected;
};

TEST(TemplateEscaping, DeclaredElseByTheExtensionOfTheTemplateOrItsOutput) {
    const EscapingCase cases[] = {
        {"/t/Web.tpl", "[Options]\nEscaping=html\n", TemplateEscaping::Html},
        {"/t/page.html", "[Options]\nEscaping = None\n", TemplateEscaping::None},
        {"/t/doc.tpl", "[Options]\nEscaping=LaTeX\n", TemplateEscaping::Latex},
        {"/t/page.HTM", std::nullopt, TemplateEscaping::Html},
        {"/t/grid.tex", "[Substitutes]\n0=x\n", TemplateEscaping::Latex},
        {"/t/Web.tpl", "[Options]\nDefaulExtension=.html\n", TemplateEscaping::Html},
        {"/t/Doc.tpl", "[Options]\nDefaulExtension=.tex\n", TemplateEscaping::Latex},
        {"/t/Line.tpl", "[Options]\nDefaulExtension=.csv\n", TemplateEscaping::None},
        {"/t/Line.tpl", std::nullopt, TemplateEscaping::None},
        {"/t/my.html/grid", std::nullopt, TemplateEscaping::None},
        // A value it does not know falls back to the extension, never to none.
        {"/t/page.htm", "[Options]\nEscaping=xml\n", TemplateEscaping::Html},
        // The key belongs to "Options" only.
        {"/t/a.tpl", "[Substitutes]\nEscaping=html\n", TemplateEscaping::None},
    };
    // The failure message names the case and shows (no .exp) where none was given.
    for (const EscapingCase& c : cases)
        EXPECT_EQ(board::template_escaping(c.path, c.exp), c.expected)
            << c.path << " " << c.exp.value_or("(no .exp)");
}

TEST(TemplateEscaping, HtmlAndLatexTurnEveryMarkupCharacterIntoText) {
    const std::string_view caption = "<b a=\"1\" b='2'>&</b>\\{x}$#%_^~\r\nend\xE9";
    EXPECT_EQ(board::escaped_text(caption, TemplateEscaping::None), caption);
    // HTML replaces only <, >, &, the double quote and the single quote, and leaves backslashes,
    // braces and line breaks alone.
    EXPECT_EQ(board::escaped_text(caption, TemplateEscaping::Html),
              "&lt;b a=&quot;1&quot; b=&#39;2&#39;&gt;&amp;&lt;/b&gt;\\{x}$#%_^~\r\nend\xE9");
    // LaTeX escapes its own special characters and turns the CRLF into two blanks, while angle
    // brackets, quotes and the high byte stay as they are.
    EXPECT_EQ(board::escaped_text(caption, TemplateEscaping::Latex),
              "<b a=\"1\" b='2'>\\&</b>\\textbackslash{}\\{x\\}\\$\\#\\%\\_"
              "\\textasciicircum{}\\textasciitilde{}  end\xE9");
}

}  // namespace
