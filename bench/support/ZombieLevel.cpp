/*
 * Builds an engine with one level scene, wakes zombies into it and counts their parts, so that a
 * benchmark measures complete zombies. The constructor readies content, scene and random seed,
 * AddZombie then instantiates copies and remembers them in _zombies, and Check walks that list.
 * The first wrong zombie ends the program through Fail, so a returned Census describes a level
 * that passed.
 */
#include "support/ZombieLevel.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"
#include "engine/render/MeshRenderer.h"
#include "support/ZombieContent.h"

namespace zm::bench {

namespace {

constexpr std::uint64_t kSkinSeed = 1;

template <class T>
std::size_t CountEnabled(const engine::Node& node) {
    std::vector<T*> found;
    node.GetComponentsInChildren(found);
    return static_cast<std::size_t>(
        std::count_if(found.begin(), found.end(), [](const T* component) { return component->Enabled(); }));
}

}  // namespace

ZombieLevel::ZombieLevel(const char* program) : _program(program) {
    // The run-time content is made from this engine's own scenes and set before AddZombie can run,
    // since a zombie takes its skin from it on waking.
    _runtime = ZombieContent::Get().RuntimeFor(_engine.Scenes());
    _engine.SetContent(_runtime.get());
    _level = &_engine.Scenes().CreateScene("Level", 1);
    engine::Random::Shared().Seed(kSkinSeed);
}

engine::Node& ZombieLevel::AddZombie(std::size_t index, const glm::vec3& position) {
    engine::Node& zombie = _engine.Scenes().Instantiate(ZombieContent::Get().Zombie(index), position,
                                                        engine::Quaternions::Euler(0.0f, -90.0f, 0.0f));
    // Check reads these raw pointers later, so a zombie node must still exist when it runs.
    _zombies.push_back(&zombie);
    return zombie;
}

ZombieLevel::Census ZombieLevel::Check() {
    Census census;
    for (std::size_t i = 0; i < _zombies.size(); ++i) {
        const engine::Node* zombie = _zombies[i];
        const std::string name = "zombie " + std::to_string(i) + " (" + zombie->Name() + ")";
        std::vector<engine::Animator*> models;
        zombie->GetComponentsInChildren(models, true);
        if (models.empty()) {
            Fail(name + " woke without its skin, which it takes from the engine's run-time content");
        }
        // front() is valid here because Fail does not return when the list is empty.
        if (models.size() > 1 || !models.front()->GetNode().ActiveInHierarchy()) {
            Fail(name + " has " + std::to_string(models.size()) +
                 " models, not one active skin: its built-in model is still there");
        }
        if (!models.front()->IsPlaying()) {
            Fail(name + "'s skin has an animator that does not play");
        }
        const std::size_t zones = CountEnabled<engine::Collider>(*zombie);
        const std::size_t renderers = CountEnabled<engine::MeshRenderer>(*zombie);
        // Tested per zombie, so a surplus on one cannot hide a shortage on another.
        if (zones < kZonesPerZombie || renderers < kLeastRenderersPerZombie) {
            Fail(name + " has " + std::to_string(zones) + " hit zones and " + std::to_string(renderers) +
                 " renderers, fewer than a shipped skin's " + std::to_string(kZonesPerZombie) + " and " +
                 std::to_string(kLeastRenderersPerZombie));
        }
        ++census.zombies;
        census.zones += zones;
        census.renderers += renderers;
    }
    // Other colliders in the world may push the count above the zones, so only a lower one fails:
    // three zombies with 8 zones each need at least 24.
    if (_engine.Physics().ColliderCount() < census.zones) {
        Fail("only " + std::to_string(_engine.Physics().ColliderCount()) + " of the " +
             std::to_string(census.zones) + " hit zones are in the physics world");
    }
    return census;
}

void ZombieLevel::Fail(const std::string& problem) const {
    std::fprintf(stderr, "%s: %s\n", _program, problem.c_str());
    // std::exit skips the destructors of objects on the stack, so a ZombieLevel held in a local
    // variable is not torn down.
    std::exit(1);
}

}  // namespace zm::bench
