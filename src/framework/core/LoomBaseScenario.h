#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/ISystem.h"

namespace Loom::Core {

// A named, ordered group of systems that forwards the engine's calls to them. A scenario has every
// capability itself, so a scenario added to another one receives the calls as a system and passes
// them on to its own systems.
//
// Order: each capability list is sorted by priority, lowest first, ties in order of addition. The
// per-frame run walks its list from the last entry to the first, so the highest priority (and among
// equals the latest added) runs first; every other run walks its list from the first entry to the
// last. A disabled scenario skips only the per-frame run.
//
// Systems added or removed while a run is walking the lists (from inside a system's operation) are
// queued and applied, in the order they were asked for, when the outermost run ends; a system added
// that way gets no call from the run that added it.
class LoomBaseScenario : public IExecuteSystem,
                         public IFixedExecuteSystem,
                         public ILateExecuteSystem,
                         public IInitializeSystem,
                         public IDeinitializeSystem,
                         public ICleanupSystem,
                         public IEnableSystem,
                         public IDisableSystem,
                         public IResetSystem {
public:
    explicit LoomBaseScenario(std::string name);
    LoomBaseScenario(const LoomBaseScenario&) = delete;
    LoomBaseScenario& operator=(const LoomBaseScenario&) = delete;

    const std::string& Name() const { return _name; }
    bool IsEnabled() const { return _enabled; }

    // The scenario shares ownership of the system until it is removed. Adding a system that is
    // already in, or the scenario to itself, does nothing.
    void Add(std::shared_ptr<ISystem> system, int priority);
    // Removing a system that is not in the scenario does nothing.
    void Remove(const ISystem& system);
    bool Contains(const ISystem& system) const;
    std::size_t SystemCount() const { return _systems.size(); }

    void Execute() override;
    void ExecuteFixed() override;
    void ExecuteLate() override;
    void Initialize() override;
    void Deinitialize() override;
    void Cleanup() override;
    // Enabling and disabling set the scenario's own state, then tell the systems that listen.
    void Enable() override;
    void Disable() override;
    void Reset() override;

private:
    template <typename Capability>
    struct Entry {
        Capability* system;
        int priority;
    };
    template <typename Capability>
    using List = std::vector<Entry<Capability>>;

    struct PendingChange {
        std::shared_ptr<ISystem> system;
        int priority;
        bool remove;
    };

    template <typename Capability, typename Operation>
    void WalkForward(List<Capability>& list, Operation operation);
    template <typename Capability>
    static void InsertSorted(List<Capability>& list, ISystem& system, int priority);
    template <typename Capability>
    static void EraseFrom(List<Capability>& list, const ISystem& system);

    bool IsLocked() const { return _lockCount > 0; }
    void Lock() { ++_lockCount; }
    void Unlock();
    void ApplyPending();
    void Insert(std::shared_ptr<ISystem> system, int priority);
    void Erase(const ISystem& system);
    std::shared_ptr<ISystem> FindOwned(const ISystem& system) const;

    std::string _name;
    bool _enabled = true;
    std::vector<std::shared_ptr<ISystem>> _systems;
    List<IExecuteSystem> _executeSystems;
    List<IFixedExecuteSystem> _fixedExecuteSystems;
    List<ILateExecuteSystem> _lateExecuteSystems;
    List<IInitializeSystem> _initializeSystems;
    List<IDeinitializeSystem> _deinitializeSystems;
    List<ICleanupSystem> _cleanupSystems;
    List<IEnableSystem> _enableSystems;
    List<IDisableSystem> _disableSystems;
    List<IResetSystem> _resetSystems;
    int _lockCount = 0;
    std::vector<PendingChange> _pending;
};

}  // namespace Loom::Core
