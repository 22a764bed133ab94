#pragma once

#include <cstddef>

namespace engine::test {

// Counts the heap allocations made through operator new while it is alive; this test binary
// replaces the global operator new for that purpose.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t Count() const;
};

}  // namespace engine::test
