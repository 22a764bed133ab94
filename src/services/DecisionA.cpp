/*
 * Logs a fixed line when executed, as a sample test outcome.
 */
#include "services/DecisionA.h"

#include "framework/log/A.h"

namespace Tarnwick {

void DecisionA::Execute() {
    Loom::A::Log("Test decision A.");
}

}  // namespace Tarnwick
