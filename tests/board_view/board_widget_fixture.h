// A board widget over a real board, laid out in a 300 x 300 host and shown
// as an active window, with a puzzle to play.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "board/view/board_widget.h"
#include "tests/board_view/widget_view.h"

namespace board_view_test {

inline constexpr std::string_view kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

class BoardWidgetFixture : public ::testing::Test {
  protected:
    explicit BoardWidgetFixture(int host = 300) {
        widget.resize(host, host);
        widget.layout_board(1);
        widget.resize(widget.grid_rect().size());
        board.InitBoard();
        widget.set_board(&board);
    }
    ~BoardWidgetFixture() override { widget.set_board(nullptr); }

    // Play mode with the puzzle's digits as givens and candidates shown.
    void load(std::string_view cells = kPuzzle, bool show_candidates = true) {
        board.NewPuzzle(false);
        for (int k = 1; k <= board::kCells; ++k) {
            val.V[k] = static_cast<std::uint8_t>(cells[k - 1] - '0');
            puzzle.FLAGS[k] = val.V[k] != 0 ? board::kGiven : 0;
            puzzle.CURTIP[k] = board::kAllCandidates;
        }
        puzzle.MODUS = 0;
        puzzle.SHOWTIP = show_candidates ? 1 : 0;
        board.Refresh(true);
        board.ResetUndo();
        widget.repaint_all();
    }

    void show_active() {
        widget.show();
        QApplication::setActiveWindow(&widget);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    }

    QPoint centre_of(int cell) const {
        return widget.mapFromGlobal(widget.cell_rect(cell).center());
    }

    // The widget painted into an image of `scale` device pixels per logical one.
    QImage render(qreal scale = 1) {
        QImage image(widget.size() * scale, QImage::Format_ARGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        widget.render(&image);
        return image;
    }

    std::vector<int> passed_keys(QSignalSpy& spy) const {
        std::vector<int> keys;
        for (const QList<QVariant>& call : spy) keys.push_back(call.at(0).toInt());
        return keys;
    }

    board::VAL val{};
    board::PUZZLE puzzle{};
    board::STRIKEOUTS strikeouts{};
    board::BoardSwitches switches{};
    board_view::BoardWidget widget;
    WidgetView view{widget};
    board::Board board{view, {val, puzzle, strikeouts}, switches};
};

}  // namespace board_view_test
