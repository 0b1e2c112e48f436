// A board over its own blocks for the fuzz targets, with a view that
// records nothing.
#pragma once

#include "board/board.h"
#include "tests/board/recording_view.h"

namespace redizi_fuzz {

struct FuzzBoard {
    board::VAL val{};
    board::PUZZLE puzzle{};
    board::STRIKEOUTS strikeouts{};
    board::BoardSwitches switches{};
    board_test::RecordingView view;
    board::Board board{view, {val, puzzle, strikeouts}, switches};
};

}  // namespace redizi_fuzz
