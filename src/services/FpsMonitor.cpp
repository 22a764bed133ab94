/*
 * Keeps one static count of open heavy-work sections and also offers it as an object, so code that
 * knows only IHeavyWorkMonitor changes the same count.
 */
#include "services/FpsMonitor.h"

namespace Tarnwick {

namespace {

class FpsMonitorHeavyWork final : public IHeavyWorkMonitor {
public:
    void BeginHardCalculations() override { FpsMonitor::BeginHardCalculations(); }
    void EndHardCalculations() override { FpsMonitor::EndHardCalculations(); }
};

}  // namespace

int FpsMonitor::_hardCalcsCount = 0;

void FpsMonitor::BeginHardCalculations() {
    ++_hardCalcsCount;
}

void FpsMonitor::EndHardCalculations() {
    if (_hardCalcsCount > 0) {
        --_hardCalcsCount;
    }
}

IHeavyWorkMonitor& FpsMonitor::HeavyWorkMonitor() {
    // Built on the first call and shared by every caller, so a stored pointer to it outlives any
    // scene.
    static FpsMonitorHeavyWork monitor;
    return monitor;
}

}  // namespace Tarnwick
