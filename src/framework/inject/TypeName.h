#pragma once

#include "engine/platform/TypeName.h"

namespace Loom::Inject {

// The container names types in its messages the way the engine does.
using engine::TypeName;

}  // namespace Loom::Inject
