#pragma once

#include "services/Decision.h"

namespace Tarnwick {

// A sample outcome that says it ran.
class DecisionB : public Decision {
public:
    void Execute() override;
};

}  // namespace Tarnwick
