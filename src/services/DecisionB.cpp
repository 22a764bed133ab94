/*
 * Logs its own fixed line, so the log shows B ran.
 */
#include "services/DecisionB.h"

#include "framework/log/A.h"

namespace Tarnwick {

void DecisionB::Execute() {
    Loom::A::Log("Test decision B.");
}

}  // namespace Tarnwick
