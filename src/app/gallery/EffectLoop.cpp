#include "app/gallery/EffectLoop.h"

#include <algorithm>
#include <vector>

#include "app/gallery/GalleryCopy.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/runtime/Engine.h"

namespace app {

namespace {
// A period of zero would spawn a copy every frame and the effect would never be seen whole.
constexpr float kShortestPeriod = 0.1f;

template <class T>
std::vector<T*> AllOf(const engine::Node& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    return found;
}

// Effects are authored at world size, from a muzzle flash a hand wide to an explosion across the
// street; the gallery grows or shrinks them to fit their cell.
void Magnify(engine::Node& root, float factor) {
    for (engine::ParticleSystem* system : AllOf<engine::ParticleSystem>(root)) {
        system->startSpeed *= factor;
        system->startSize *= factor;
        system->shapeRadius *= factor;
        // Distances fallen grow with the acceleration, so gravity scales like the speeds.
        system->gravityModifier *= factor;
    }
    for (engine::LineRenderer* line : AllOf<engine::LineRenderer>(root)) {
        line->startWidth *= factor;
        line->endWidth *= factor;
    }
}

// Trails are drawn between points the game sets at every shot; here they run along the copy's
// forward axis, `length` long, centred on its origin.
void LayLines(engine::Node& root, float length) {
    for (engine::LineRenderer* line : AllOf<engine::LineRenderer>(root)) {
        line->useWorldSpace = false;
        line->positions = {{0.0f, 0.0f, -length * 0.5f}, {0.0f, 0.0f, length * 0.5f}};
    }
}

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
    _untilNext += std::max(period, kShortestPeriod);
    if (engine::Node* previous = _copy.Get()) {
        previous->Destroy();
    }
    Spawn();
}

void EffectLoop::Spawn() {
    std::unique_ptr<engine::Node> copy = GalleryCopy::Of(*effect).root;
    Magnify(*copy, magnification);
    LayLines(*copy, lineLength);
    copy->SetLocalPosition(glm::vec3(0.0f));
    engine::Node& placed = *copy;
    GetNode().AdoptChild(std::move(copy));
    std::vector<engine::ParticleSystem*> systems;
    placed.GetComponentsInChildren(systems);
    for (engine::ParticleSystem* system : systems) {
        if (!system->playOnAwake) {
            system->Play();
        }
    }
    _copy = &placed;
    ++_plays;
}

}  // namespace app
