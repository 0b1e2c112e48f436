// Counts the heap allocations of this test program, so that a test can show
// a search allocates nothing. Linking this file replaces the global
// operator new and delete.
#pragma once

#include <cstddef>

namespace allocation_counter {

std::size_t allocations();

}  // namespace allocation_counter
