#pragma once

#include "engine/scene/Component.h"

namespace Tarnwick {

// One outcome of an A/B test, placed in the boot scene and named by a remote-configuration item;
// the caller that asked for the decision in force runs it.
class Decision : public engine::Component {
public:
    virtual void Execute() {}
};

}  // namespace Tarnwick
