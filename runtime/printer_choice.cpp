/*
 * Asks the user for a printer through QPrintDialog. When set_printer_chooser has installed a
 * function, its answer is returned instead and no dialog is shown.
 */
#include "runtime/printer_choice.h"

#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace runtime {

namespace {

std::function<bool(QPrinter&)>& printer_chooser() {
    static std::function<bool(QPrinter&)> instance;
    return instance;
}

}  // namespace

bool choose_printer(QWidget* parent, QPrinter& printer) {
    if (printer_chooser()) return printer_chooser()(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void set_printer_chooser(std::function<bool(QPrinter&)> chooser) {
    printer_chooser() = std::move(chooser);
}

}  // namespace runtime
