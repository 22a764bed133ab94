#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "framework/core/LoomBaseScenario.h"

namespace engine {
class Time;
}

namespace Loom::Core {

// The framework's engine: one root scenario, "Systems", that the bootstrap drives every frame and
// every physics step, and that the level manager initialises after each level load and cleans up at
// the start of each unload. Everything is static; the root is created on first use.
//
// The framework-entity registry is not kept: no system of this game reads entities, so registering
// them from a hierarchy only checks that the named object exists.
class LoomEngine {
public:
    // Answers whether an object with the given name is in a loaded scene.
    using ObjectFinder = std::function<bool(std::string_view name)>;

    static constexpr std::string_view kRootScenarioName = "Systems";

    static void Execute();
    static void ExecuteFixed();
    static void Initialize();
    static void Cleanup();

    // Creates a system of type T (from `arguments`) and adds it to the root scenario.
    template <typename T, typename... Arguments>
    static std::shared_ptr<T> Add(int priority, Arguments&&... arguments) {
        auto system = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        Scenario().Add(system, priority);
        return system;
    }

    // Assert "Can't find `name` object on scene." when no such object exists, and do nothing else.
    static void AddEntitiesFromHierarchy(std::string_view name);
    static void RemoveEntitiesFromHierarchy(std::string_view name);

    // Without a finder every name is missing.
    static void SetObjectFinder(ObjectFinder finder);
    // The clock the systems read their frame times from; not owned. Null until set.
    static void SetTime(const engine::Time* time);
    static const engine::Time* GetTime();

    static LoomBaseScenario& Scenario();

    // Drops the root scenario with every system in it (and so every pending delayed call), the clock
    // and the object finder: for tests, and for a clean restart of the program. Never call it from
    // inside one of the engine's runs.
    static void Reset();

private:
    static bool ObjectExists(std::string_view name);
    static void AssertObjectExists(std::string_view name);
};

}  // namespace Loom::Core
