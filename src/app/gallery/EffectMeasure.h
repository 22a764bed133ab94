#pragma once

namespace engine {
class Node;
enum class ParticleShape;
}  // namespace engine

namespace app {

// What an effect template's particle systems add up to, read from their settings without playing
// them: the gallery sizes an effect's cell and times its loop by these.
class EffectMeasure {
public:
    // How far the particles get from their emitter by `share` of their lives (1: at most), in world
    // units.
    static float Reach(const engine::Node& root, float share);
    // The size of the largest particle by `share` of its life.
    static float ParticleSize(const engine::Node& root, float share);
    // Seconds from the start of a play until its last particle has died.
    static float Lifetime(const engine::Node& root);
    // Whether every particle system of the effect emits from that shape.
    static bool AllShaped(const engine::Node& root, engine::ParticleShape shape);
};

}  // namespace app
