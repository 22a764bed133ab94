#pragma once

#include <cstddef>

namespace engine::test {

// Counts the heap allocations made while it is alive (this test binary links the allocation
// counter that replaces the global operator new).
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t Count() const;

private:
    std::size_t _start;
};

}  // namespace engine::test
