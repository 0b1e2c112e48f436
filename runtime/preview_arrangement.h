// How many pages the print preview shows side by side and one above another.
#pragma once

namespace runtime {

struct PreviewArrangement {
    int columns = 1;
    int rows = 1;

    bool operator==(const PreviewArrangement&) const = default;
};

// For `pages` pages: columns = the integer square root of 3 * pages (at least
// 1), rows = pages / columns; a remainder adds a row when columns >= 3 * rows,
// else a column; no full row gives one row.
PreviewArrangement preview_arrangement(int pages);

}  // namespace runtime
