/*
 * Tests the file and font choosers at three levels. file_dialog_filter turns "description|pattern"
 * pairs into the Qt dialog's ";;" form. set_file_chooser and set_font_chooser install functions
 * that answer in place of a dialog. The real Qt dialogs are answered by a zero-delay timer that
 * acts on the modal widget once choose_file or choose_font has opened it. FileChoice carries the
 * chosen path and the 1-based number of the filter pair, so "Text" in kPuzzleFilter is 2.
 */
#include "runtime/choosers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/temp_folder.h"

namespace runtime {
namespace {

// Two pairs; choosing "Text" reports filter number 2.
constexpr const char* kPuzzleFilter = "ReDiZi (*.sdk)|*.sdk|Text (*.txt)|*.txt";

TEST(FileDialogFilter, TurnsDescriptionAndPatternPairsIntoTheDialogsForm) {
    EXPECT_EQ(file_dialog_filter(kPuzzleFilter), "ReDiZi (*.sdk);;Text (*.txt)");
    // Patterns joined by ";" are listed with spaces inside the parentheses.
    EXPECT_EQ(file_dialog_filter("Web page|*.htm;*.html|All|*.*"),
              "Web page (*.htm *.html);;All (*.*)");
    // A trailing "|" with no pattern adds nothing, a description with no pattern gets "(*)", and
    // empty pairs give an empty result.
    EXPECT_EQ(file_dialog_filter("Puzzles (*.sdk)|*.sdk|"), "Puzzles (*.sdk)");
    EXPECT_EQ(file_dialog_filter("Anything"), "Anything (*)");
    // The argument is code-page text and the result is converted from it.
    EXPECT_EQ(file_dialog_filter("Pr\xE4sentation|*.p\xE4s"), "Präsentation (*.päs)");
    EXPECT_EQ(file_dialog_filter(""), "");
    EXPECT_EQ(file_dialog_filter("||"), "");
}

class ChooserSeam : public ::testing::Test {
  protected:
    // Clears both seams so a later test is not answered by a lambda holding references to a
    // finished test's locals.
    ~ChooserSeam() override {
        set_file_chooser({});
        set_font_chooser({});
    }
};

TEST_F(ChooserSeam, TheFileChooserAnswersInsteadOfTheDialog) {
    FileRequest seen;
    set_file_chooser([&seen](const FileRequest& request) {
        seen = request;
        return std::optional<FileChoice>({"/tmp/a.txt", 2});
    });
    const FileRequest request{FileRequest::Kind::Save, "Save", "/tmp/x.sdk", kPuzzleFilter};
    EXPECT_EQ(choose_file(nullptr, request), (FileChoice{"/tmp/a.txt", 2}));
    EXPECT_EQ(seen.kind, FileRequest::Kind::Save);
    EXPECT_EQ(seen.start_path, "/tmp/x.sdk");
    // A chooser that returns nothing makes choose_file return nothing, as a cancelled dialog does.
    set_file_chooser([](const FileRequest&) { return std::optional<FileChoice>(); });
    EXPECT_EQ(choose_file(nullptr, request), std::nullopt);
}

TEST_F(ChooserSeam, TheFontChooserAnswersInsteadOfTheDialog) {
    // The seam receives the current font, and choose_font returns its answer unchanged.
    set_font_chooser([](const FontChoice& current) {
        FontChoice chosen = current;
        chosen.bold = true;
        return std::optional<FontChoice>(chosen);
    });
    EXPECT_EQ(choose_font(nullptr, {"Arial", 12, false, false}),
              (FontChoice{"Arial", 12, true, false}));
}

// The real dialogs, answered once they are open.
void answer_open_dialog(std::function<void(QWidget&)> answer) {
    // The timer fires only once the event loop runs, which happens inside the dialog's modal loop,
    // so activeModalWidget is then the open dialog.
    QTimer::singleShot(0, [answer] {
        if (QWidget* dialog = QApplication::activeModalWidget()) answer(*dialog);
    });
}

TEST(RealChoosers, TheFileDialogReturnsThePathAndTheChosenFilter) {
    const test_support::TempFolder folder;
    const std::filesystem::path file = folder / "easy.txt";
    std::ofstream(file) << "1";
    answer_open_dialog([&file](QWidget& widget) {
        auto& dialog = dynamic_cast<QFileDialog&>(widget);
        EXPECT_EQ(dialog.nameFilters(), QStringList({"ReDiZi (*.sdk)", "Text (*.txt)"}));
        EXPECT_EQ(dialog.windowTitle(), "Öffnen");
        dialog.selectNameFilter(QStringLiteral("Text (*.txt)"));
        dialog.selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog&>(dialog).accept();  // as the Open button does
    });
    // The literal is split because "f" is a hex digit and would otherwise extend the "\xD6"
    // escape.
    const auto choice = choose_file(nullptr, {FileRequest::Kind::Open,
                                              "\xD6"
                                              "ffnen",
                                              folder.path().string(), kPuzzleFilter});
    // Filter 2, because the Text filter was selected before accepting.
    EXPECT_EQ(choice, (FileChoice{file.string(), 2}));
}

TEST(RealChoosers, CancellingTheFileDialogChoosesNothing) {
    answer_open_dialog([](QWidget& dialog) { dynamic_cast<QDialog&>(dialog).reject(); });
    EXPECT_EQ(choose_file(nullptr, {FileRequest::Kind::Save, "Save", "", kPuzzleFilter}),
              std::nullopt);
}

// Faces of fonts-dejavu-core, which the set-up installs: each family has a
// regular and a bold face, no italic one.
TEST(RealChoosers, TheFontDialogReturnsTheFace) {
    answer_open_dialog([](QWidget& widget) {
        auto& dialog = dynamic_cast<QFontDialog&>(widget);
        // The dialog opens on the font passed in, a bold DejaVu Serif.
        EXPECT_EQ(dialog.currentFont().family(), "DejaVu Serif");
        EXPECT_TRUE(dialog.currentFont().bold());
        QFont font("DejaVu Sans Mono", 14);
        font.setStyleName("Book");  // the regular face's name
        dialog.setCurrentFont(font);
        dialog.accept();
    });
    // The regular face gives bold false, with the family and size taken from the dialog's choice.
    EXPECT_EQ(choose_font(nullptr, {"DejaVu Serif", 11, true, false}, "Font"),
              (FontChoice{"DejaVu Sans Mono", 14, false, false}));

    answer_open_dialog([](QWidget& widget) {
        auto& dialog = dynamic_cast<QFontDialog&>(widget);
        QFont font("DejaVu Sans", 9);
        // Choosing the Bold face gives bold true.
        font.setStyleName("Bold");
        dialog.setCurrentFont(font);
        dialog.accept();
    });
    EXPECT_EQ(choose_font(nullptr, {"DejaVu Serif", 11, false, false}, "Font"),
              (FontChoice{"DejaVu Sans", 9, true, false}));
}

}  // namespace
}  // namespace runtime
