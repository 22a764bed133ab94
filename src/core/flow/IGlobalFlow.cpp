/*
 * Logs a request for an entry the named state lacks; HasEntry then refuses the switch.
 */
#include "core/flow/IGlobalFlow.h"

#include <fmt/format.h>

#include "framework/log/A.h"

namespace Tarnwick {

void IGlobalFlow::ReportWrongEntry(std::string_view typeName) {
    Loom::A::Error(fmt::format("State `{}` has no entry of this kind.", typeName), "[StateMachine]");
}

}  // namespace Tarnwick
