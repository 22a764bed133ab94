/*
 * Forwards the per-frame, physics, initialise and cleanup calls to one root scenario, kept in a
 * single state object with the clock and the object finder. Whichever call needs the root first
 * creates it, and after a reset the next one creates a new, empty root. Delayed calls read the
 * clock from here each frame, so without one their time stands still.
 */
#include "framework/core/LoomEngine.h"

#include <string>

#include "framework/core/LoomDelayed.h"
#include "framework/log/A.h"

namespace Loom::Core {
namespace {

// In one function-local object so that nothing depends on the order of static initialisation: a
// system may be added from another file's static initialiser.
struct EngineState {
    std::unique_ptr<LoomBaseScenario> scenario;
    const engine::Time* time = nullptr;
    LoomEngine::ObjectFinder objectFinder;
};

EngineState& State() {
    static EngineState state;
    return state;
}

}  // namespace

void LoomEngine::Execute() {
    Scenario().Execute();
}

void LoomEngine::ExecuteFixed() {
    Scenario().ExecuteFixed();
}

void LoomEngine::Initialize() {
    Scenario().Initialize();
}

void LoomEngine::Cleanup() {
    Scenario().Cleanup();
}

void LoomEngine::AddEntitiesFromHierarchy(std::string_view name) {
    AssertObjectExists(name);
}

void LoomEngine::RemoveEntitiesFromHierarchy(std::string_view name) {
    AssertObjectExists(name);
}

void LoomEngine::SetObjectFinder(ObjectFinder finder) {
    State().objectFinder = std::move(finder);
}

void LoomEngine::SetTime(const engine::Time* time) {
    State().time = time;
}

const engine::Time* LoomEngine::GetTime() {
    return State().time;
}

LoomBaseScenario& LoomEngine::Scenario() {
    EngineState& state = State();
    if (!state.scenario) {
        state.scenario = std::make_unique<LoomBaseScenario>(std::string(kRootScenarioName));
    }
    return *state.scenario;
}

void LoomEngine::Reset() {
    // The delayed-call facade holds its own pointer to its scenario. If it kept it, later calls
    // would join a scenario that the new root does not run.
    LoomDelayed::Forget();
    EngineState& state = State();
    state.scenario.reset();
    state.time = nullptr;
    state.objectFinder = nullptr;
}

bool LoomEngine::ObjectExists(std::string_view name) {
    const ObjectFinder& finder = State().objectFinder;
    // Calling an empty std::function throws, so the finder is tested first.
    return finder && finder(name);
}

void LoomEngine::AssertObjectExists(std::string_view name) {
    if (ObjectExists(name)) {
        return;
    }
    A::Assert(true, "Can't find `" + std::string(name) + "` object on scene.");
}

}  // namespace Loom::Core
