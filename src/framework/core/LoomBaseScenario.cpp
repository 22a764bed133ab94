/*
 * Holds systems by shared ownership, files each one in a priority-sorted list per capability, and
 * forwards each engine phase to the matching list. Walks hold a lock count; while it is above
 * zero, Add and Remove queue their changes, and the outermost Unlock applies them in the order
 * they were made. The capability lists hold plain pointers that rely on _systems for lifetime, so
 * both must change together through Insert and Erase.
 */
#include "framework/core/LoomBaseScenario.h"

#include <algorithm>
#include <utility>

namespace Loom::Core {

LoomBaseScenario::LoomBaseScenario(std::string name) : _name(std::move(name)) {}

void LoomBaseScenario::Add(std::shared_ptr<ISystem> system, int priority) {
    // Refuses null, and the scenario itself, which would otherwise call itself without end when
    // walked.
    if (!system || system.get() == static_cast<ISystem*>(this)) {
        return;
    }
    if (IsLocked()) {
        _pending.push_back({std::move(system), priority, false});
        return;
    }
    Insert(std::move(system), priority);
}

void LoomBaseScenario::Remove(const ISystem& system) {
    if (!IsLocked()) {
        Erase(system);
        return;
    }
    // A queued removal shares ownership, so the system stays alive and can still be called for the
    // rest of the walk. A system that is neither held nor queued is ignored.
    std::shared_ptr<ISystem> owned = FindOwned(system);
    if (owned) {
        _pending.push_back({std::move(owned), 0, true});
    }
}

// Looks at the systems already inserted; one waiting in _pending does not count yet.
bool LoomBaseScenario::Contains(const ISystem& system) const {
    return std::any_of(_systems.begin(), _systems.end(),
                       [&system](const std::shared_ptr<ISystem>& owned) { return owned.get() == &system; });
}

// Runs from the back, unlike the other phases: systems A and B added in that order at priority 0
// and C at 5 execute as C, B, A, but run late as A, B, C. After Disable this does nothing.
void LoomBaseScenario::Execute() {
    if (!_enabled) {
        return;
    }
    Lock();
    for (std::size_t index = _executeSystems.size(); index-- > 0;) {
        _executeSystems[index].system->Execute();
    }
    Unlock();
}

void LoomBaseScenario::ExecuteFixed() {
    WalkForward(_fixedExecuteSystems, [](IFixedExecuteSystem& system) { system.ExecuteFixed(); });
}

void LoomBaseScenario::ExecuteLate() {
    WalkForward(_lateExecuteSystems, [](ILateExecuteSystem& system) { system.ExecuteLate(); });
}

void LoomBaseScenario::Initialize() {
    WalkForward(_initializeSystems, [](IInitializeSystem& system) { system.Initialize(); });
}

void LoomBaseScenario::Deinitialize() {
    WalkForward(_deinitializeSystems, [](IDeinitializeSystem& system) { system.Deinitialize(); });
}

void LoomBaseScenario::Cleanup() {
    WalkForward(_cleanupSystems, [](ICleanupSystem& system) { system.Cleanup(); });
}

void LoomBaseScenario::Enable() {
    // Set before the walk, so the systems' Enable code already runs with the scenario enabled.
    // Execute is the phase here that checks this flag.
    _enabled = true;
    WalkForward(_enableSystems, [](IEnableSystem& system) { system.Enable(); });
}

void LoomBaseScenario::Disable() {
    _enabled = false;
    WalkForward(_disableSystems, [](IDisableSystem& system) { system.Disable(); });
}

void LoomBaseScenario::Reset() {
    WalkForward(_resetSystems, [](IResetSystem& system) { system.Reset(); });
}

template <typename Capability, typename Operation>
void LoomBaseScenario::WalkForward(List<Capability>& list, Operation operation) {
    Lock();
    // By index: the list cannot change while locked, and this copies nothing.
    for (std::size_t index = 0; index < list.size(); ++index) {
        operation(*list[index].system);
    }
    Unlock();
}

void LoomBaseScenario::Unlock() {
    if (_lockCount == 0) {
        return;
    }
    // Walks can nest when a system calls back into its scenario. An inner walk lowers the count
    // from 2 to 1 and must not apply changes, since the outer walk is still indexing its list.
    --_lockCount;
    if (_lockCount == 0) {
        ApplyPending();
    }
}

void LoomBaseScenario::ApplyPending() {
    // Inserting and erasing run no system code, so nothing can queue more changes meanwhile.
    for (PendingChange& change : _pending) {
        if (change.remove) {
            Erase(*change.system);
        } else {
            Insert(std::move(change.system), change.priority);
        }
    }
    _pending.clear();
}

template <typename Capability>
void LoomBaseScenario::InsertSorted(List<Capability>& list, ISystem& system, int priority) {
    // ISystem is a virtual base, so only a dynamic_cast can get from it to a capability; null
    // means the system lacks this one and stays out of the list.
    auto* capability = dynamic_cast<Capability*>(&system);
    if (capability == nullptr) {
        return;
    }
    auto position =
        std::upper_bound(list.begin(), list.end(), priority,
                         [](int value, const Entry<Capability>& entry) { return value < entry.priority; });
    list.insert(position, Entry<Capability>{capability, priority});
}

template <typename Capability>
void LoomBaseScenario::EraseFrom(List<Capability>& list, const ISystem& system) {
    std::erase_if(list, [&system](const Entry<Capability>& entry) {
        // Compared as ISystem pointers, because a capability subobject may have a different
        // address from the shared base.
        return static_cast<const ISystem*>(entry.system) == &system;
    });
}

void LoomBaseScenario::Insert(std::shared_ptr<ISystem> system, int priority) {
    // Adding a system again changes nothing, not even its priority; to change that, remove it
    // first.
    if (Contains(*system)) {
        return;
    }
    InsertSorted(_executeSystems, *system, priority);
    InsertSorted(_fixedExecuteSystems, *system, priority);
    InsertSorted(_lateExecuteSystems, *system, priority);
    InsertSorted(_initializeSystems, *system, priority);
    InsertSorted(_deinitializeSystems, *system, priority);
    InsertSorted(_cleanupSystems, *system, priority);
    InsertSorted(_enableSystems, *system, priority);
    InsertSorted(_disableSystems, *system, priority);
    InsertSorted(_resetSystems, *system, priority);
    // Moved last, because the insertions above still dereference the pointer.
    _systems.push_back(std::move(system));
}

void LoomBaseScenario::Erase(const ISystem& system) {
    EraseFrom(_executeSystems, system);
    EraseFrom(_fixedExecuteSystems, system);
    EraseFrom(_lateExecuteSystems, system);
    EraseFrom(_initializeSystems, system);
    EraseFrom(_deinitializeSystems, system);
    EraseFrom(_cleanupSystems, system);
    EraseFrom(_enableSystems, system);
    EraseFrom(_disableSystems, system);
    EraseFrom(_resetSystems, system);
    // Last, so that the system outlives its entries.
    std::erase_if(_systems,
                  [&system](const std::shared_ptr<ISystem>& owned) { return owned.get() == &system; });
}

std::shared_ptr<ISystem> LoomBaseScenario::FindOwned(const ISystem& system) const {
    for (const std::shared_ptr<ISystem>& owned : _systems) {
        if (owned.get() == &system) {
            return owned;
        }
    }
    // Searching queued additions lets a system be added and removed within one walk: the two
    // changes are then applied in order and cancel out.
    for (const PendingChange& change : _pending) {
        if (!change.remove && change.system.get() == &system) {
            return change.system;
        }
    }
    return nullptr;
}

}  // namespace Loom::Core
