#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/RuntimeContent.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace zm::bench {

// An engine over one level scene that the shipped zombies are woken into as the game wakes them:
// the engine has the run-time content, so each zombie's controller swaps its built-in model for a
// skin of its kind. Without it a zombie wakes into nothing (its built-in model is switched off and
// no skin comes) and a benchmark would time empty nodes, which Check() refuses.
class ZombieLevel {
public:
    // Every shipped skin has eight hit-zone boxes; the plainest (Runner_A) is drawn with twenty
    // primitives.
    static constexpr std::size_t kZonesPerZombie = 8;
    static constexpr std::size_t kLeastRenderersPerZombie = 20;

    struct Census {
        std::size_t zombies = 0;
        std::size_t zones = 0;
        std::size_t renderers = 0;
    };

    // `program` begins the failure line. The shared random source, which picks the skins, is
    // seeded so that every run draws the same ones.
    explicit ZombieLevel(const char* program);

    engine::Engine& GetEngine() { return _engine; }
    engine::Scene& Level() { return *_level; }

    // A copy of the shipped zombie `index` (Walker, Runner, Armored, Exploder in turn), facing -x.
    engine::Node& AddZombie(std::size_t index, const glm::vec3& position);

    // Stops the program with one line unless every zombie carries exactly one model, its skin,
    // active with its animator playing, at least kZonesPerZombie enabled hit zones in the physics
    // world and at least kLeastRenderersPerZombie renderers. Call it after a frame, which releases
    // the built-in models the skins replaced.
    Census Check();

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    const char* _program;
    // Before the engine, whose objects reach it until they are released.
    std::unique_ptr<engine::RuntimeContent> _runtime;
    engine::Engine _engine;
    engine::Scene* _level = nullptr;
    std::vector<engine::Node*> _zombies;
};

}  // namespace zm::bench
