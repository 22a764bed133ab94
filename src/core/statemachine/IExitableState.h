#pragma once

namespace Tarnwick {

// Every state can be left. The entry and per-frame interfaces derive from this one virtually, so a
// state that implements several of them is still one exitable state.
class IExitableState {
public:
    virtual ~IExitableState() = default;

    virtual void Exit() = 0;
};

}  // namespace Tarnwick
