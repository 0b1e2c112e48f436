// The print preview: a report's pages side by side as the arrangement for
// their number says, with buttons that print them on the chosen printer,
// save them as a PDF, or close the preview without printing.
#pragma once

#include <QDialog>
#include <QPageSize>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "runtime/preview_arrangement.h"
#include "runtime/report.h"

class QGridLayout;
class QLabel;
class QPrinter;
class QScrollArea;

namespace runtime {

// Windows-1252 button texts, from the language of the caller.
struct PreviewTexts {
    std::string print;
    std::string save;
    std::string close;
};

class PrintPreview : public QDialog {
    Q_OBJECT
  public:
    PrintPreview(const Report& report, QPrinter& printer, const PreviewTexts& texts,
                 QWidget* parent = nullptr);

    const Report& report() const { return report_; }
    PreviewArrangement arrangement() const { return arrangement_; }
    const QPageSize& paper() const { return paper_; }
    // Another paper for the pages shown and the PDF (the printer keeps its own).
    void set_paper(const QPageSize& paper);

    // Sends every page to the printer; false when the printer refused.
    bool print();
    // Writes the pages as a PDF in the preview's paper size.
    bool save_pdf(const QString& path);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void choose_pdf();
    void show_pages();

    const Report& report_;
    QPrinter& printer_;
    QPageSize paper_;
    PreviewArrangement arrangement_;
    QScrollArea* scroll_ = nullptr;
    QGridLayout* grid_ = nullptr;
    std::vector<QLabel*> pages_;
    int shown_width_ = 0;
};

// Shows the preview modally, maximised when asked, and returns once it is
// closed. Tests replace the user with a function that gets the preview
// instead; an empty function restores the dialog.
void show_print_preview(PrintPreview& preview, bool maximized);
void set_print_preview_user(std::function<void(PrintPreview&)> user);

}  // namespace runtime
