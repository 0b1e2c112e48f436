// Per-job work area of the searches: the unit table of the hidden searches and
// the colouring area. Kept side by side rather than overlaid, so that neither
// search can read the other's leftovers.
#pragma once

#include "engine/colouring.h"
#include "engine/unit_table.h"

namespace engine {

struct SearchArea {
    UnitTable unit_table;
    ColourArea colour;
};

}  // namespace engine
