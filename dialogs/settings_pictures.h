// The pictures of the settings window, drawn in code: the Sudoku and WORDOKU
// radio pictures (by image name; a name ending in "S" is the chosen one) and
// the small preview of the grid line thickness.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <string_view>

namespace dialogs {

// "~SUDOKU02.BMP", "~SUDOKU02S.BMP", "~WORDOKU02.BMP", "~WORDOKU02S.BMP";
// a null pixmap for any other name.
QPixmap letter_mode_picture(std::string_view image_name, int size);

// A box drawn with lines of thickness T and four inner lines of (T + 1) / 2,
// as the board's boxes and cells look.
class LinePreview : public QWidget {
  public:
    explicit LinePreview(QWidget* parent = nullptr);

    void set_thickness(int thickness);
    int box_line_width() const { return thickness_; }
    int inner_line_width() const { return (thickness_ + 1) / 2; }
    QSize sizeHint() const override { return {36, 36}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int thickness_ = 1;
};

}  // namespace dialogs
