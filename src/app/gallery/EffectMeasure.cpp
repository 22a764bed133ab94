/*
 * Estimates an effect's extent, particle size and running time from the settings of the particle
 * systems below a root. Each estimate takes the largest value over the systems, not their sum, and
 * is 0 when there are none.
 */
#include "app/gallery/EffectMeasure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace app {

namespace {

std::vector<engine::ParticleSystem*> Systems(const engine::Node& root) {
    std::vector<engine::ParticleSystem*> found;
    root.GetComponentsInChildren(found, true);
    return found;
}

float SizeAt(const engine::ParticleSystem& system, float share) {
    // Linear from the start size at share 0 to start size times endSizeScale at share 1. With a
    // largest start size of 2 and a scale of 3, half way gives 2 * (1 + 2 * 0.5) = 4.
    return std::max(system.startSize.x, system.startSize.y) * (1.0f + (system.endSizeScale - 1.0f) * share);
}

}  // namespace

float EffectMeasure::Reach(const engine::Node& root, float share) {
    float reach = 0.0f;
    for (const engine::ParticleSystem* system : Systems(root)) {
        const float age = std::max(system->startLifetime.x, system->startLifetime.y) * share;
        const float speed = std::max(std::abs(system->startSpeed.x), std::abs(system->startSpeed.y));
        const float fall =
            0.5f * engine::ParticleSystem::kGravity * std::abs(system->gravityModifier) * age * age;
        // Adds the terms as if they all pointed the same way, which errs on the large side. Radius
        // 0.5, speed 4, age 1, no gravity and size 1 give 0.5 + 4 + 0 + 0.5 = 5.
        reach = std::max(reach, system->shapeRadius + speed * age + fall + SizeAt(*system, share) * 0.5f);
    }
    return reach;
}

float EffectMeasure::ParticleSize(const engine::Node& root, float share) {
    float size = 0.0f;
    for (const engine::ParticleSystem* system : Systems(root)) {
        size = std::max(size, SizeAt(*system, share));
    }
    return size;
}

float EffectMeasure::Lifetime(const engine::Node& root) {
    float lifetime = 0.0f;
    for (const engine::ParticleSystem* system : Systems(root)) {
        // Continuous emission lasts for the whole duration, while a system with bursts only ends
        // at its latest burst: bursts at 0.2 and 0.5 with lives up to 1.5 give 2.
        float lastEmission = system->emissionRate > 0.0f ? system->duration : 0.0f;
        for (const engine::ParticleSystem::Burst& burst : system->bursts) {
            lastEmission = std::max(lastEmission, burst.time);
        }
        lifetime =
            std::max(lifetime, lastEmission + std::max(system->startLifetime.x, system->startLifetime.y));
    }
    return lifetime;
}

bool EffectMeasure::AllShaped(const engine::Node& root, engine::ParticleShape shape) {
    const std::vector<engine::ParticleSystem*> systems = Systems(root);
    // True for an effect without particle systems, as all_of is for an empty range.
    return std::all_of(systems.begin(), systems.end(),
                       [shape](const engine::ParticleSystem* system) { return system->shape == shape; });
}

}  // namespace app
