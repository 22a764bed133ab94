#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/content/Color.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldList.h"
#include "engine/platform/Random.h"
#include "engine/scene/Component.h"

namespace engine {

// Where new particles start and which way they fly, in the emitter's local space: a cone opening
// along +Z, a half sphere on the +Z side, or a whole sphere.
enum class ParticleShape { Cone, Hemisphere, Sphere };
// World: particles stay where they were emitted when the emitter moves. Local: they move with it.
enum class ParticleSimulationSpace { World, Local };
// What happens once a system has stopped and its last particle has died.
enum class ParticleStopAction { None, Disable, Destroy };

inline constexpr std::array<EnumName<ParticleShape>, 3> kParticleShapeNames{{
    {ParticleShape::Cone, "Cone"},
    {ParticleShape::Hemisphere, "Hemisphere"},
    {ParticleShape::Sphere, "Sphere"},
}};
inline constexpr std::array<EnumName<ParticleSimulationSpace>, 2> kParticleSimulationSpaceNames{{
    {ParticleSimulationSpace::World, "World"},
    {ParticleSimulationSpace::Local, "Local"},
}};
inline constexpr std::array<EnumName<ParticleStopAction>, 3> kParticleStopActionNames{{
    {ParticleStopAction::None, "None"},
    {ParticleStopAction::Disable, "Disable"},
    {ParticleStopAction::Destroy, "Destroy"},
}};
constexpr EnumNameTable<ParticleShape> EnumNames(ParticleShape) {
    return {"ParticleShape", kParticleShapeNames};
}
constexpr EnumNameTable<ParticleSimulationSpace> EnumNames(ParticleSimulationSpace) {
    return {"ParticleSimulationSpace", kParticleSimulationSpaceNames};
}
constexpr EnumNameTable<ParticleStopAction> EnumNames(ParticleStopAction) {
    return {"ParticleStopAction", kParticleStopActionNames};
}

// A particle effect: bursts and a steady emission over a cycle of `duration` seconds, particles
// that fly, fall, grow or shrink and change colour over their life. It simulates in its Update, in
// game time, so an effect behaves the same with or without a window; only drawing needs one.
// An effect template that should vanish once played (a muzzle flash, a hit) sets stopAction to
// Destroy: its copy then removes its own node after its last particle has died.
class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        std::int32_t count = 10;

        static void DeclareFields(FieldList<Burst>& fields) {
            fields.Add("time", &Burst::time);
            fields.Add("count", &Burst::count);
        }
    };

    struct Particle {
        glm::vec3 position{0.0f};  // in the simulation space
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float startSize = 1.0f;
    };

    static constexpr float kGravity = 9.81f;

    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    glm::vec2 startLifetime{1.0f, 1.0f};  // each particle draws a value between the two
    glm::vec2 startSpeed{5.0f, 5.0f};
    glm::vec2 startSize{0.2f, 0.2f};
    float endSizeScale = 1.0f;  // a particle's size at its death, as a share of its start size
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float gravityModifier = 0.0f;  // 1 falls at kGravity
    float emissionRate = 10.0f;    // particles per second while emitting
    std::vector<Burst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f;  // the cone's half angle, degrees
    float shapeRadius = 0.0f;  // particles start this far out from the centre at most
    std::int32_t maxParticles = 200;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;
    ParticleStopAction stopAction = ParticleStopAction::None;
    std::int32_t randomSeed = 0;

    static void DeclareFields(FieldList<ParticleSystem>& fields);

    // Starts a new cycle unless one is emitting; particles alive from before live on.
    void Play();
    // Emission ends; the particles alive live out their lives.
    void Stop();
    void Clear() { _particles.clear(); }
    // Emits at once, whether playing or not.
    void Emit(int count);

    bool IsEmitting() const { return _emitting; }
    // Emitting, or particles of it still alive.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    // Seconds into the current cycle.
    float Time() const { return _time; }
    std::size_t ParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& Particles() const { return _particles; }

    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    glm::vec3 WorldPositionOf(const Particle& particle) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Simulate(float deltaTime);
    void Age(float deltaTime);
    void Advance(float deltaTime);
    void FireBursts(float from, float to);
    void EmitOne();
    glm::vec3 DrawDirection();
    void Finish();

    std::vector<Particle> _particles;
    Random _random;
    float _time = 0.0f;
    float _emissionDebt = 0.0f;
    bool _emitting = false;
    bool _finishPending = false;
};

}  // namespace engine
