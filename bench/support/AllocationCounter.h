#pragma once

#include <cstddef>

namespace zm::bench {

// Every heap allocation of a benchmark program goes through the global operator new that
// AllocationCounter.cpp replaces; this is how many it has made so far.
std::size_t AllocationCount();

}  // namespace zm::bench
