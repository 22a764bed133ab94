/*
 * Measures allocations as the difference between a running total read at construction and the same
 * total read later.
 */
#include "engine/render/AllocationCounter.h"

#include "support/AllocationCount.h"

namespace engine::test {

AllocationCounter::AllocationCounter() : _start(zm::test::AllocationCount()) {}

AllocationCounter::~AllocationCounter() = default;

std::size_t AllocationCounter::Count() const {
    return zm::test::AllocationCount() - _start;
}

}  // namespace engine::test
