#pragma once

namespace Loom::Core {

// A system is anything a scenario can hold. What it does is told by the capability interfaces below,
// which a system mixes in as it needs: a scenario asks each system once, when it is added, which of
// them it has, and files it in one list per capability. The capabilities derive virtually from
// `ISystem` so that a system with several of them is still one `ISystem`.
class ISystem {
public:
    virtual ~ISystem() = default;
};

// Every frame.
class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute() = 0;
};

// Every physics step.
class IFixedExecuteSystem : public virtual ISystem {
public:
    virtual void ExecuteFixed() = 0;
};

// After every frame's work.
class ILateExecuteSystem : public virtual ISystem {
public:
    virtual void ExecuteLate() = 0;
};

// When the engine is initialised (after each level load).
class IInitializeSystem : public virtual ISystem {
public:
    virtual void Initialize() = 0;
};

class IDeinitializeSystem : public virtual ISystem {
public:
    virtual void Deinitialize() = 0;
};

// When the engine is cleaned up (at the start of each level unload).
class ICleanupSystem : public virtual ISystem {
public:
    virtual void Cleanup() = 0;
};

class IEnableSystem : public virtual ISystem {
public:
    virtual void Enable() = 0;
};

class IDisableSystem : public virtual ISystem {
public:
    virtual void Disable() = 0;
};

class IResetSystem : public virtual ISystem {
public:
    virtual void Reset() = 0;
};

}  // namespace Loom::Core
