/*
 * Counts game time down each frame and, when it runs out, destroys the last copy of the effect and
 * puts a fresh one below the node.
 */
#include "app/EffectLoop.h"

#include <algorithm>

#include "app/GalleryCopy.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/runtime/Engine.h"

namespace app {

namespace {
// A period of zero would spawn a copy every frame and the effect would never be seen whole.
constexpr float kShortestPeriod = 0.1f;
}  // namespace

void EffectLoop::Update() {
    if (effect == nullptr) {
        return;
    }
    if (!_started) {
        _started = true;
        _untilNext = firstPlay;
    }
    _untilNext -= GetEngine()->GetTime().DeltaTime();
    if (_untilNext > 0.0f) {
        return;
    }
    // Adding to the remainder keeps the overshoot: at -0.01 with a period of 1, the next wait is
    // 0.99, so the beat does not drift.
    _untilNext += std::max(period, kShortestPeriod);
    if (engine::Node* previous = _copy.Get()) {
        previous->Destroy();
    }
    Spawn();
}

void EffectLoop::Spawn() {
    std::unique_ptr<engine::Node> copy = GalleryCopy::Of(*effect).root;
    GalleryCopy::MagnifyEffects(*copy, magnification);
    GalleryCopy::LayLines(*copy, lineLength);
    copy->SetLocalPosition(glm::vec3(0.0f));
    engine::Node& placed = *copy;
    GetNode().AdoptChild(std::move(copy));
    std::vector<engine::ParticleSystem*> systems;
    placed.GetComponentsInChildren(systems);
    // Systems with playOnAwake start by themselves; the rest are started here.
    for (engine::ParticleSystem* system : systems) {
        if (!system->playOnAwake) {
            system->Play();
        }
    }
    _copy = &placed;
    ++_plays;
}

}  // namespace app
