#pragma once

#include <cstdint>

namespace engine {

// A set of up to 32 physics layers, bit n standing for layer n.
struct LayerMask {
    std::uint32_t Bits = 0;

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (Bits >> layer & 1u) != 0; }
    friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

}  // namespace engine
