/*
 * Drives Board::RenderText through each output form. These are the default framed grid with its
 * caption line, the built-in one-line and RTF forms, and template files whose tokens are filled
 * from the board using substitutes from a matching .exp file. Results go either to the test's
 * buffer or, through RecordingView, to the clipboard, so both routes are checked along with the
 * size and length limits. ExportAndOpen is checked against each way an .exp file can say the
 * output should be opened.
 */
#include "board/render_text.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "board/text_fields.h"
#include "board/text_forms.h"
#include "tests/board/board_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using board::TextFormat;

TEST(TextFormatOf, NamesIgnoringCase) {
    // Names match in any case. An empty name is the default form, a path ending in .tpl is a
    // template, and an unknown name is Other.
    EXPECT_EQ(board::text_format_of(""), TextFormat::Default);
    EXPECT_EQ(board::text_format_of("TXT"), TextFormat::Framed);
    EXPECT_EQ(board::text_format_of("."), TextFormat::Dotted);
    EXPECT_EQ(board::text_format_of("-"), TextFormat::Dashed);
    EXPECT_EQ(board::text_format_of("0"), TextFormat::Line);
    EXPECT_EQ(board::text_format_of("Rtf"), TextFormat::Rtf);
    EXPECT_EQ(board::text_format_of("HTML"), TextFormat::Html);
    EXPECT_EQ(board::text_format_of("htm"), TextFormat::Html);
    EXPECT_EQ(board::text_format_of("php"), TextFormat::Php);
    EXPECT_EQ(board::text_format_of("SDK"), TextFormat::Sdk);
    EXPECT_EQ(board::text_format_of("/t/a.tpl"), TextFormat::Template);
    EXPECT_EQ(board::text_format_of("csv"), TextFormat::Other);
}

class RenderText : public board_test::BoardFixture {
  protected:
    RenderText() {
        // Loads the fixture's puzzle and sets a caption, so the default form has a caption line to
        // show.
        load();
        board::set_field_text(val.CAPTION, "Easy one");
    }

    std::string write(const std::string& name, std::string_view text) {
        return folder.write(name, text).string();
    }
    std::string framed() const { return board::framed_grid(val, puzzle); }

    test_support::TempFolder folder;
    // This refers into folder, which is declared first and so is built before the reference binds.
    const fs::path& dir = folder.path();
};

TEST_F(RenderText, DefaultFormatPutsTheCaptionLineOnlyWithoutALevel) {
    // The 10 counts the caption line, eight letters plus CRLF, and the framed grid adds its 13 ×
    // 15 bytes.
    EXPECT_EQ(board.RenderText("", nullptr, 0, true, false), 10 + 13 * 15);
    EXPECT_EQ(view.clipboard, "Easy one\r\n" + framed());
    // Once a level is set, the caption line is left out.
    board.SetLevel(3);
    board.RenderText("", nullptr, 0, true, false);
    EXPECT_EQ(view.clipboard, framed());
    std::string buffer = "kept";
    // Of these flag pairs, only true then false yields the default form. The two calls here return
    // 0 and leave both the buffer and the copy count unchanged.
    EXPECT_EQ(board.RenderText("", &buffer, 100, true, true), 0);
    EXPECT_EQ(board.RenderText("", nullptr, 0, false, false), 0);
    EXPECT_EQ(buffer, "kept");
    EXPECT_EQ(view.copies, 2);
}

TEST_F(RenderText, EmptyCaptionStillGivesTheCaptionLine) {
    board::set_field_text(val.CAPTION, "");
    board.RenderText("", nullptr, 0, true, false);
    EXPECT_EQ(view.clipboard, "\r\n" + framed());
}

TEST_F(RenderText, BuiltInFormatsGoToTheBufferOrTheClipboard) {
    std::string buffer;
    // 81 digits plus CRLF make 83. The buffer is the target, so nothing is copied.
    EXPECT_EQ(board.RenderText("0", &buffer, 1000, false, true), 83);
    EXPECT_EQ(buffer, std::string(board_test::kPuzzle) + "\r\n");
    EXPECT_EQ(view.copies, 0);
    // A maximum of 10 cuts what the buffer receives, but the full length 83 is still returned.
    EXPECT_EQ(board.RenderText("0", &buffer, 10, false, true), 83);
    EXPECT_EQ(buffer, board_test::kPuzzle.substr(0, 10));
    board.RenderText("rtf", &buffer, 1000, false, false);
    EXPECT_EQ(view.clipboard, board::rtf_document(val, puzzle));
}

TEST_F(RenderText, SdkAndUnknownFormatsCopyTheGridOrDecline) {
    std::string buffer;
    for (const char* format : {"sdk", "csv"}) {
        // These forms give nothing to a buffer, while a clipboard request copies the framed grid.
        EXPECT_EQ(board.RenderText(format, &buffer, 1000, false, true), 0) << format;
        view.clipboard.clear();
        board.RenderText(format, nullptr, 0, false, false);
        EXPECT_EQ(view.clipboard, framed()) << format;
    }
    // A template path with no buffer and a zero maximum also copies the framed grid.
    board.RenderText(write("t.tpl", "R1C1;"), nullptr, 0, false, false);
    EXPECT_EQ(view.clipboard, framed());
}

TEST_F(RenderText, TemplateWithSubstitutionsAndEscapes) {
    // In the .exp file, <SPACE> decodes to a blank, <53> to '5' and <<b> to <b>. R1C3 is empty and
    // takes the 0 entry. |SR1C1; ends as S followed by cell 1's substitute rather than the S5
    // entry, and the template's trailing blanks are trimmed.
    const std::string path = write("web.tpl", "<h1>CAPTION();</h1>R1C1;R1C3;|SR1C1;    ");
    write("web.exp", "[Substitutes]\r\n0=<SPACE>-<SPACE>\r\n5=<<b><53></b>\r\nS5=x\r\n");
    std::string buffer;
    const int length = board.RenderText(path, &buffer, 1000, false, true);
    EXPECT_EQ(buffer, "<h1>Easy one</h1><b>5</b> - |S<b>5</b>");
    // The return value is the length of the rendered text.
    EXPECT_EQ(length, static_cast<int>(buffer.size()));
    board.RenderText(path, &buffer, 1000, false, false);
    EXPECT_EQ(view.clipboard, buffer);
}

// A caption from a downloaded puzzle file must not become markup in the
// templates that ship with the program.
TEST_F(RenderText, ShippedTemplatesEscapeTheCaption) {
    board::set_field_text(val.CAPTION, "<script>x('&')</script>%\\{}");
    const auto rendered = [&](const char* name) {
        std::string buffer;
        board.RenderText(std::string(REDIZI_TEMPLATE_DIR) + "/" + name, &buffer, 70000, false,
                         true);
        return buffer;
    };
    const std::string web = rendered("Web.tpl");
    EXPECT_EQ(web.find("<script"), std::string::npos);
    EXPECT_NE(web.find("<h1>&lt;script&gt;x(&#39;&amp;&#39;)&lt;/script&gt;%\\{}</h1>"),
              std::string::npos);
    EXPECT_NE(web.find("<td class=\"b0\">&nbsp;</td>"), std::string::npos);  // its own markup
    const std::string latex = rendered("LaTeX.tpl");
    EXPECT_NE(latex.find("\\textbf{<script>x('\\&')</script>\\%\\textbackslash{}\\{\\}}"),
              std::string::npos)
        << latex;
    EXPECT_NE(latex.find("5 & 3 & {} & {} & 7"), std::string::npos);  // "0={}" stays
    // Line.tpl escapes nothing, so the caption appears quoted and unchanged.
    EXPECT_TRUE(rendered("Line.tpl").starts_with("\"<script>x('&')</script>%\\{}\","));
}

TEST_F(RenderText, TemplateWithoutSubstitutionFileUsesBlanksAndDigits) {
    std::string buffer;
    // Without an .exp file, an empty cell becomes a blank and a digit stands for itself.
    board.RenderText(write("plain.tpl", "[R1C1;R1C3;]"), &buffer, 1000, false, true);
    EXPECT_EQ(buffer, "[5 ]");
}

TEST_F(RenderText, UnreadableEmptyOrTooBigTemplatesGiveNothing) {
    std::string buffer = "kept";
    EXPECT_EQ(board.RenderText((dir / "missing.tpl").string(), &buffer, 1000, false, true), 0);
    EXPECT_EQ(board.RenderText(write("empty.tpl", ""), &buffer, 1000, false, true), 0);
    EXPECT_TRUE(view.messages.empty());
    // A missing or empty template returns 0 without a message, while 65533 bytes, one over the
    // limit, also raise a message. The buffer keeps its old text in each case, and 65532 bytes
    // render in full.
    EXPECT_EQ(
        board.RenderText(write("big.tpl", std::string(65533, 'x')), &buffer, 1000, false, true), 0);
    EXPECT_EQ(view.messages,
              (std::vector<std::string>{"ReDiZi: Template-file to big.\r\nMax: 65532 Bytes"}));
    EXPECT_EQ(buffer, "kept");
    EXPECT_EQ(
        board.RenderText(write("fits.tpl", std::string(65532, 'x')), &buffer, 70000, false, true),
        65532);
}

TEST_F(RenderText, CtrlCCopiesTheDefaultForm) {
    // The copy key renders the default form to the clipboard, caption line included.
    board.CellNotify(board::key::kCopy, 0);
    EXPECT_EQ(view.clipboard, "Easy one\r\n" + framed());
}

TEST_F(RenderText, ExportAndOpenFollowsTheSubstitutionFile) {
    const std::string tpl = write("a.tpl", "x");
    // With no .exp file, and then with an empty OpenWithOptions, nothing is opened or run.
    board::ExportAndOpen(tpl, "/out/a.htm", view);  // no substitution file
    write("a.exp", "[Options]\nOpenWithOptions=\n");
    board::ExportAndOpen(tpl, "/out/a.htm", view);
    EXPECT_TRUE(view.opened.empty() && view.runs.empty());
    // Default opens the output as a document, and a program path runs that program with the output
    // path as its argument. A program that does not exist is not run.
    write("a.exp", "[Options]\nOpenWithOptions=Default\n");
    board::ExportAndOpen(tpl, "/out/a.htm", view);
    EXPECT_EQ(view.opened, (std::vector<std::string>{"/out/a.htm"}));
    const std::string viewer = write("viewer", "#!/bin/sh\n");
    write("a.exp", "[Options]\nOpenWith=" + viewer + "\n");
    board::ExportAndOpen(tpl, "/out/a.htm", view);
    EXPECT_EQ(view.runs, (std::vector<std::string>{viewer + " /out/a.htm"}));
    write("a.exp", "[Options]\nOpenWithOptions=/no/such/program\n");
    board::ExportAndOpen(tpl, "/out/a.htm", view);
    EXPECT_EQ(view.runs.size(), 1u);
    // OpenWith is the key the window's export reads; the other is its fallback.
    write("a.exp", "[Options]\nOpenWithOptions=" + viewer + "\nOpenWith=default\n");
    board::ExportAndOpen(tpl, "/out/b.htm", view);
    EXPECT_EQ(view.opened.back(), "/out/b.htm");
    EXPECT_EQ(view.runs.size(), 1u);
}

}  // namespace
