/*
 * Hands each new delayed call to one shared scenario, which is created and added to the engine on
 * the first call.
 */
#include "framework/core/LoomDelayed.h"

#include "framework/core/LoomDelayedCallScenario.h"
#include "framework/core/LoomEngine.h"

namespace Loom {
namespace {

// The per-frame run goes from high priority to low, so systems at 0 or above run before the calls
// are counted down.
constexpr int kScenarioPriority = -1;

}  // namespace

// Both are constant-initialised, so using the facade from another static initialiser is safe.
bool LoomDelayed::_isInitialized = false;
std::shared_ptr<Core::LoomDelayedCallScenario> LoomDelayed::_scenario;

std::shared_ptr<DelayedCall> LoomDelayed::Call(float delay, DelayedCall::Action action) {
    auto call = std::make_shared<DelayedCall>(delay, std::move(action));
    Scenario().AddCall(call);
    return call;
}

Core::LoomDelayedCallScenario& LoomDelayed::Scenario() {
    if (!_isInitialized) {
        _scenario = Core::LoomEngine::Add<Core::LoomDelayedCallScenario>(kScenarioPriority);
        _isInitialized = true;
    }
    return *_scenario;
}

// Clearing both together makes the next Call build a new scenario instead of dereferencing a null
// pointer.
void LoomDelayed::Forget() {
    _scenario.reset();
    _isInitialized = false;
}

}  // namespace Loom
