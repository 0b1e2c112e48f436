// The printer-selection dialog. Tests replace the user with a function that
// answers instead of the dialog.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace runtime {

// Lets the user choose the printer and its settings; false when cancelled.
bool choose_printer(QWidget* parent, QPrinter& printer);

// An empty function restores the dialog.
void set_printer_chooser(std::function<bool(QPrinter&)> chooser);

}  // namespace runtime
