// A push button that also reports a right click: the right button pressed and
// released on the same button, as the window's commands expect.
#pragma once

#include <QPushButton>

namespace app::window {

class CommandButton : public QPushButton {
    Q_OBJECT
  public:
    explicit CommandButton(QWidget* parent) : QPushButton(parent) {}

  signals:
    void right_clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool right_pressed_ = false;
};

}  // namespace app::window
