/*
 * Simulates a particle effect step by step in game time. Awake seeds the random generator and may
 * start a cycle; Update then hands the frame's time to Simulate, which ages the living particles,
 * emits new ones and checks whether the effect is over. Bursts, steady emission and direct Emit
 * calls all end in EmitOne, where the particle cap applies. _emitting tells whether a cycle is
 * running, while _finishPending remembers that a Play still owes its stop action. SizeOf, ColorOf
 * and WorldPositionOf derive drawable values from a particle without changing it.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/math/Quaternions.h"
#include "engine/math/Scalars.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

float Between(Random& random, const glm::vec2& range) {
    return random.Range(range.x, range.y);
}

}  // namespace

void ParticleSystem::DeclareFields(FieldList<ParticleSystem>& fields) {
    fields.Add("duration", &ParticleSystem::duration).Range(0, 600, "seconds");
    fields.Add("looping", &ParticleSystem::looping);
    fields.Add("playOnAwake", &ParticleSystem::playOnAwake);
    fields.Add("startLifetime", &ParticleSystem::startLifetime).Range(0, 600, "seconds");
    fields.Add("startSpeed", &ParticleSystem::startSpeed);
    fields.Add("startSize", &ParticleSystem::startSize);
    fields.Add("endSizeScale", &ParticleSystem::endSizeScale);
    fields.Add("startColor", &ParticleSystem::startColor);
    fields.Add("endColor", &ParticleSystem::endColor);
    fields.Add("gravityModifier", &ParticleSystem::gravityModifier);
    fields.Add("emissionRate", &ParticleSystem::emissionRate);
    fields.Add("bursts", &ParticleSystem::bursts);
    fields.Add("shape", &ParticleSystem::shape);
    fields.Add("shapeAngle", &ParticleSystem::shapeAngle);
    fields.Add("shapeRadius", &ParticleSystem::shapeRadius);
    fields.Add("maxParticles", &ParticleSystem::maxParticles);
    fields.Add("simulationSpace", &ParticleSystem::simulationSpace);
    fields.Add("stopAction", &ParticleSystem::stopAction);
    fields.Add("randomSeed", &ParticleSystem::randomSeed);
}

void ParticleSystem::Awake() {
    // Copies of one template must not all scatter alike, yet a run must repeat exactly: the seed
    // mixes the authored one with where and when the copy wakes, never with the wall clock.
    const glm::vec3 position = GetNode().Position();
    const Engine* engine = GetEngine();
    // Going through 32 bits keeps a negative randomSeed from filling the upper half with sign
    // bits. Multiplying before each addition makes order count, so positions (1, 2, 0) and (2, 1,
    // 0) give different seeds. Copies with equal randomSeed, position and frame scatter alike.
    std::uint64_t seed = static_cast<std::uint32_t>(randomSeed);
    seed = seed * 0x9E3779B97F4A7C15ull + std::bit_cast<std::uint32_t>(position.x);
    seed = seed * 0x9E3779B97F4A7C15ull + std::bit_cast<std::uint32_t>(position.y);
    seed = seed * 0x9E3779B97F4A7C15ull + std::bit_cast<std::uint32_t>(position.z);
    if (engine != nullptr) {
        seed = seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(engine->GetTime().FrameCount());
    }
    _random.Seed(seed);
    _particles.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play() {
    // Armed even when a cycle is already emitting; that cycle keeps its time and its emission
    // debt. Emit does not arm it, so particles emitted without a Play trigger no stop action when
    // they die.
    _finishPending = true;
    if (_emitting) {
        return;
    }
    _emitting = true;
    _time = 0.0f;
    _emissionDebt = 0.0f;
}

void ParticleSystem::Stop() {
    _emitting = false;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleSystem::Update() {
    Engine* engine = GetEngine();
    if (engine != nullptr) {
        Simulate(engine->GetTime().DeltaTime());
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime < 0.0f) {
        return;
    }
    // Ageing comes before emission, so a new particle is first seen at its birth position with age
    // 0. The finish check comes last, since Advance may end the emission or add particles that
    // keep the effect playing.
    Age(deltaTime);
    if (_emitting) {
        Advance(deltaTime);
    }
    if (!IsPlaying() && _finishPending) {
        Finish();
    }
}

void ParticleSystem::Age(float deltaTime) {
    glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    if (simulationSpace == ParticleSimulationSpace::Local) {
        // Local particles move in the emitter's axes, so world-down is turned into them; otherwise
        // a tilted emitter would make its particles fall sideways.
        gravity = GetNode().InverseTransformDirection(gravity);
    }
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.velocity += gravity * deltaTime;
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Advance(float deltaTime) {
    // The floor keeps the loop below finite: with a duration of 0, subtracting the cycle would
    // never bring the time under it.
    const float cycle = std::max(duration, 1e-4f);
    float from = _time;
    float to = _time + deltaTime;
    // A long frame may span several cycles of a looping effect; each one fires its bursts.
    while (true) {
        // With a cycle of 1 s, a looping effect at 0.9 and a frame of 0.3 s, to is 1.2: bursts in
        // 0.9 to 1.0 fire, to wraps to 0.2, then bursts in 0 to 0.2 fire and _time becomes 0.2.
        FireBursts(from, std::min(to, cycle));
        if (to < cycle) {
            break;
        }
        if (!looping) {
            _emitting = false;
            to = cycle;
            break;
        }
        to -= cycle;
        from = 0.0f;
    }
    // Fractions of a particle carry over between frames. At 10 per second and 0.016 s frames the
    // debt grows by 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
    _emissionDebt += emissionRate * deltaTime;
    const int steady = static_cast<int>(_emissionDebt);
    _emissionDebt -= static_cast<float>(steady);
    Emit(steady);
    _time = to;
}

void ParticleSystem::FireBursts(float from, float to) {
    for (const Burst& burst : bursts) {
        // The start is included and the end is not, so a burst on the border of two frames fires
        // once. A burst at time 0 fires in the first step of nonzero length; one at the cycle's
        // full length never fires.
        if (burst.time >= from && burst.time < to) {
            Emit(burst.count);
        }
    }
}

void ParticleSystem::EmitOne() {
    if (_particles.size() >= static_cast<std::size_t>(std::max(maxParticles, 0))) {
        return;
    }
    Particle particle;
    // The minimum keeps the divisions by lifetime in SizeOf and ColorOf away from zero. The order
    // of the random draws here is part of what makes a seeded run repeat.
    particle.lifetime = std::max(Between(_random, startLifetime), 1e-3f);
    particle.startSize = Between(_random, startSize);
    const glm::vec3 direction = DrawDirection();
    glm::vec3 position(0.0f);
    if (shapeRadius > 0.0f) {
        const glm::vec2 disc = _random.InsideUnitCircle() * shapeRadius;
        // A cone starts its particles on a flat disc across its axis; the other shapes push them
        // out along their own flight direction.
        position = shape == ParticleShape::Cone ? glm::vec3(disc, 0.0f) : direction * glm::length(disc);
    }
    glm::vec3 velocity = direction * Between(_random, startSpeed);
    if (simulationSpace == ParticleSimulationSpace::World) {
        position = GetNode().TransformPoint(position);
        velocity = GetNode().TransformDirection(velocity);
    }
    particle.position = position;
    particle.velocity = velocity;
    _particles.push_back(particle);
}

glm::vec3 ParticleSystem::DrawDirection() {
    switch (shape) {
        case ParticleShape::Sphere:
            return _random.OnUnitSphere();
        case ParticleShape::Hemisphere: {
            const glm::vec3 direction = _random.OnUnitSphere();
            return direction.z < 0.0f ? glm::vec3(direction.x, direction.y, -direction.z) : direction;
        }
        case ParticleShape::Cone:
            break;
    }
    // Uniform over the cone's cap: cos of the angle from +Z uniform between cos(angle) and 1.
    const float minCos = std::cos(glm::radians(std::clamp(shapeAngle, 0.0f, 180.0f)));
    const float cosTheta = _random.Range(minCos, 1.0f);
    // Rounding could leave a tiny negative number, whose square root would be NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = _random.Range(0.0f, 6.2831853f);
    return {std::cos(phi) * sinTheta, std::sin(phi) * sinTheta, cosTheta};
}

void ParticleSystem::Finish() {
    // Cleared first, so the stop action runs once per Play, not again on each later update.
    _finishPending = false;
    switch (stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            GetNode().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            GetNode().Destroy();
            break;
    }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float life = Scalars::Clamp01(particle.age / particle.lifetime);
    // With startSize 0.2 and endSizeScale 0.5, a particle halfway through its life measures 0.2 *
    // 0.75 = 0.15.
    return particle.startSize * Scalars::LerpUnclamped(1.0f, endSizeScale, life);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float life = Scalars::Clamp01(particle.age / particle.lifetime);
    const glm::vec4 color = glm::mix(startColor.ToVec4(), endColor.ToVec4(), life);
    return {color.x, color.y, color.z, color.w};
}

glm::vec3 ParticleSystem::WorldPositionOf(const Particle& particle) const {
    if (simulationSpace == ParticleSimulationSpace::World) {
        return particle.position;
    }
    return GetNode().TransformPoint(particle.position);
}

}  // namespace engine
