/*
 * Fills a DigOrder by giving each step value to a randomly drawn free entry; in symmetric mode an
 * entry and its mirror 80 - i share the value.
 */
#include "engine/dig_order.h"

namespace engine {

namespace {

// Index r * n / 32767, drawn again while it is n or already used.
int draw_free_index(RandomSource& random, const DigOrder& order, int n) {
    for (;;) {
        const int i = random.next() * n / RandomSource::kMax;
        if (i < n && order[i] == kDigOrderUnset) return i;
    }
}

}  // namespace

DigOrder make_dig_order(RandomSource& random, bool symmetric) {
    DigOrder order;
    order.fill(kDigOrderUnset);
    if (symmetric) {
        for (std::uint8_t k = 0; k <= 40; ++k) {
            const int i = draw_free_index(random, order, 41);
            order[i] = k;
            // Entry 40 is its own mirror; for example, i = 3 also sets entry 77.
            if (i != 40) order[80 - i] = k;
        }
    } else {
        for (std::uint8_t k = 0; k < kCellCount; ++k) order[draw_free_index(random, order, 81)] = k;
    }
    return order;
}

}  // namespace engine
