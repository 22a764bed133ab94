#pragma once

#include <cstdint>

#include "data/CoinsScreen.h"

namespace Tarnwick {

// The coin counters of the screens, as the coins reach them: the flow fills it with its panels, so
// the economy never includes the screens.
class ICoinCounters {
public:
    virtual ~ICoinCounters() = default;
    virtual void UpdateCoins(CoinsScreen screen, std::int32_t balance) = 0;
};

}  // namespace Tarnwick
