// The OK, Cancel and Help buttons of a small window, named as its controls
// and set in a row at the right.
#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace dialogs {

struct DialogButtons {
    QPushButton* ok = nullptr;  // the default button
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
    QHBoxLayout* row = nullptr;  // for the window's own layout to take
};

DialogButtons make_dialog_buttons(QWidget& window);

}  // namespace dialogs
