#pragma once

namespace Tarnwick {

// Told when heavy work (a level load or unload) begins and ends, so that frame-rate sampling pauses
// while the frames are slow for a known reason. The frame-rate monitor is a service, and services
// build on persistence, so the level loader reaches it through this interface.
class IHeavyWorkMonitor {
public:
    virtual ~IHeavyWorkMonitor() = default;
    virtual void BeginHardCalculations() = 0;
    virtual void EndHardCalculations() = 0;
};

}  // namespace Tarnwick
