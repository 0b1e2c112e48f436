#include "runtime/preview_arrangement.h"

#include <algorithm>
#include <cmath>

namespace runtime {

PreviewArrangement preview_arrangement(int pages) {
    pages = std::max(pages, 1);
    int columns = static_cast<int>(std::sqrt(3.0 * pages));
    // The square root of a double may land just below a whole number.
    while ((columns + 1) * (columns + 1) <= 3 * pages) ++columns;
    while (columns * columns > 3 * pages) --columns;
    columns = std::max(columns, 1);
    int rows = pages / columns;
    if (pages % columns != 0) {
        if (columns >= 3 * rows)
            ++rows;
        else
            ++columns;
    }
    return {columns, std::max(rows, 1)};
}

}  // namespace runtime
