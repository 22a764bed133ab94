#pragma once

namespace Tarnwick {

// The screen whose coin counter a change of the balance refreshes.
enum class CoinsScreen { Shooting, Merge };

}  // namespace Tarnwick
