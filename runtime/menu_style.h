// The look of the popup menus built from menu text: an item label may hold
// runs in other fonts (the board's symbols in the board's face), and the
// menus take the skin's background colour.
#pragma once

#include <QColor>
#include <QProxyStyle>
#include <QString>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

class QAction;
class QStyleOptionMenuItem;

namespace runtime {

struct StyledRun {
    QString text;
    QString font_face;  // empty: the menu's own font
};

// Draws through the application's style and steps in only for labels with
// runs: the base style paints the item (highlight, check, shortcut, arrow)
// without its label, and the runs are drawn where the base style puts a label.
// That place is measured once per item geometry by letting the base style draw
// a probe label, so any style's margins are kept.
class MenuStyle : public QProxyStyle {
  public:
    // An invalid colour keeps the style's own menu background.
    explicit MenuStyle(const QColor& background);

    void set_runs(const QAction* action, std::vector<StyledRun> runs);

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

  private:
    QColor palette_colour_for(const QWidget& menu) const;
    const std::vector<StyledRun>* runs_of(const QAction* action) const;
    int label_start(const QStyleOptionMenuItem& item, const QWidget* widget) const;
    void draw_runs(const std::vector<StyledRun>& runs, const QStyleOptionMenuItem& item,
                   QPainter* painter, const QWidget* widget) const;

    QColor background_;
    QColor palette_background_;  // the palette colour that shows background_
    std::unordered_map<const QAction*, std::vector<StyledRun>> runs_;
    mutable std::map<std::tuple<int, int, int, int, bool>, int> label_starts_;
};

}  // namespace runtime
