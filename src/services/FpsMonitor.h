#pragma once

#include "persistence/IHeavyWorkMonitor.h"

namespace Tarnwick {

// The process-wide frame-rate monitor. Sampling pauses while heavy-work sections (level loads and
// unloads) are open; the measuring itself comes later, so for now it only counts the sections.
class FpsMonitor {
public:
    FpsMonitor() = delete;

    static void BeginHardCalculations();
    // Never below zero: an extra end closes nothing.
    static void EndHardCalculations();

    // The monitor as the level loader sees it.
    static IHeavyWorkMonitor& HeavyWorkMonitor();

private:
    static int _hardCalcsCount;
};

}  // namespace Tarnwick
