#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// A seedable random source with its own generator (xoshiro128**, seeded through splitmix64) and its
// own distributions. Standard-library distributions differ between implementations, and replays,
// end-to-end tests and the balance simulation depend on the exact sequence a seed gives.
class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 0;

    explicit Random(std::uint64_t seed = kDefaultSeed) { Seed(seed); }

    // The process-wide source game code draws from; the program seeds it from --seed.
    static Random& Shared();

    void Seed(std::uint64_t seed);

    // The raw generator output: 32 uniformly distributed bits.
    std::uint32_t NextBits();
    // Uniform in [0, 1] with both ends reachable (2^24 evenly spaced values).
    float Value();
    // a + (b - a) * Value(): both ends included; the order of a and b does not matter.
    float Range(float a, float b);
    // Uniform in [a, b) without modulo bias; a when b <= a.
    int Range(int a, int b);
    // Uniform over the disc and the ball of radius 1 (rejection sampling).
    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    // Uniform over the sphere's surface: a unit vector.
    glm::vec3 OnUnitSphere();

    // How Value() turns raw bits into [0, 1]: the top 24 bits, evenly spaced, 0 and 1 included.
    static float UnitFromBits(std::uint32_t bits);

private:
    std::array<std::uint32_t, 4> _state{};
};

}  // namespace engine
