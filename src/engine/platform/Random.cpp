#include "engine/platform/Random.h"

#include <bit>
#include <cmath>

namespace engine {

namespace {

constexpr std::uint32_t kValueSteps = (1u << 24) - 1u;

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::Seed(std::uint64_t seed) {
    // Two consecutive splitmix outputs are never both zero, so the state never is either.
    std::uint64_t mixer = seed;
    const std::uint64_t low = SplitMix64(mixer);
    const std::uint64_t high = SplitMix64(mixer);
    _state = {static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32),
              static_cast<std::uint32_t>(high), static_cast<std::uint32_t>(high >> 32)};
}

std::uint32_t Random::NextBits() {
    const std::uint32_t result = std::rotl(_state[1] * 5u, 7) * 9u;
    const std::uint32_t shifted = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= shifted;
    _state[3] = std::rotl(_state[3], 11);
    return result;
}

float Random::Value() {
    return UnitFromBits(NextBits());
}

float Random::UnitFromBits(std::uint32_t bits) {
    // Dividing (not multiplying by the reciprocal) makes the top step land on exactly 1.
    return static_cast<float>(bits >> 8) / static_cast<float>(kValueSteps);
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

int Random::Range(int a, int b) {
    if (b <= a) {
        return a;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    // Draws below 2^32 mod span would make the low values more likely: draw again.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t bits = NextBits();
    while (bits < threshold) {
        bits = NextBits();
    }
    return static_cast<int>(a + static_cast<std::int64_t>(bits % span));
}

glm::vec2 Random::InsideUnitCircle() {
    while (true) {
        const glm::vec2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

glm::vec3 Random::InsideUnitSphere() {
    while (true) {
        const glm::vec3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

glm::vec3 Random::OnUnitSphere() {
    // Points very close to the centre would lose their direction when normalised.
    constexpr float kMinimumLengthSquared = 1e-8f;
    while (true) {
        const glm::vec3 point = InsideUnitSphere();
        const float lengthSquared = glm::dot(point, point);
        if (lengthSquared >= kMinimumLengthSquared) {
            return point / std::sqrt(lengthSquared);
        }
    }
}

}  // namespace engine
