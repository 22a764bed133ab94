#pragma once

#include <cstddef>

namespace zm::test {

// Every heap allocation of a program linked with zm_allocation_counter (the benchmarks, the engine
// tests) goes through the global operator new that AllocationCount.cpp replaces; this is how many it
// has made so far.
std::size_t AllocationCount();

}  // namespace zm::test
