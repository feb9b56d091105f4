#pragma once
// Counts heap allocations of the whole process, so a benchmark can show that its steady state
// allocates nothing.

#include <atomic>
#include <cstddef>

namespace allocations {
std::size_t count();
}
