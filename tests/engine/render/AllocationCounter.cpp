#include "engine/render/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<std::size_t> g_allocations{0};

}  // namespace

// Out of line, so GCC never pairs a visible malloc with the other operator (-Wmismatched-new-delete).
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// The nothrow form too, so that everything our operator delete frees came from malloc.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace engine::test {

AllocationCounter::AllocationCounter() {
    g_allocations = 0;
    g_counting = true;
}

AllocationCounter::~AllocationCounter() {
    g_counting = false;
}

std::size_t AllocationCounter::Count() const {
    return g_allocations.load();
}

}  // namespace engine::test
