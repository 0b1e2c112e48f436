// The window's buttons and check boxes. A button also reports a right click:
// the right button pressed and released on the same button, as the window's
// commands expect. Reached with the keyboard, both show a clear ring, which
// the skins' blues would otherwise all but hide, and Enter presses a button
// as Space does.
#pragma once

#include <QCheckBox>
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
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool right_pressed_ = false;
};

class CommandCheckBox : public QCheckBox {
    Q_OBJECT
  public:
    explicit CommandCheckBox(QWidget* parent) : QCheckBox(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace app::window
