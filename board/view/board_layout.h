// The board's geometry, computed from the hosting area and the line-thickness
// setting. The cells are laid out with gaps, and the gaps are the grid lines:
//
//   |<2L>| cell |L| cell |L| cell |<2L>| cell |L| ... | cell |<2L+1>|
//
// Everything here is in logical pixels relative to the hosting area.
#pragma once

namespace board_view {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(int px, int py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// What a layout leaves behind; the next layout starts from it.
struct BoardGeometry {
    bool laid_out_once = false;
    int font_size = 0;       // FONTSIZE: the cell font height
    int line_thickness = 2;  // LINETHICKNESS, L
    PixelRect grid;          // the grid rectangle of the last layout
    int cell_width = 0;
    int cell_height = 0;
};

// Lays the board out in a host of `width` x `height` with the line-thickness
// setting `line_setting` (values below 1 count as 1). Returns false when the
// host is still the last grid rectangle at the same thickness: nothing moved,
// only the fonts need rebuilding. A host too small for its lines gives font
// size 0 and empty cells rather than negative sizes.
bool LayoutBoard(BoardGeometry& geometry, int width, int height, int line_setting);

// Cell k (1-81), relative to the host.
PixelRect cell_rect(const BoardGeometry& geometry, int cell);
// The cell under a point of the host; 0 in the gaps and outside the grid.
int cell_at(const BoardGeometry& geometry, int x, int y);

// Font heights in pixels; 0 means the font is not created.
struct FontHeights {
    int value = 0;
    int givens = 0;
    int candidates = 0;
    friend bool operator==(const FontHeights&, const FontHeights&) = default;
};
FontHeights font_heights(int font_size);
// The value font's text starts this far below the cell's top.
int value_top_offset(int font_size);

// Candidate d (1-9) within its cell, relative to the cell.
int candidate_size(int font_size);
PixelRect candidate_rect(const BoardGeometry& geometry, int digit);

// The caret bar within the current cell, relative to the cell.
PixelRect caret_rect(const BoardGeometry& geometry);

}  // namespace board_view
