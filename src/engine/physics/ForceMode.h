#pragma once

namespace engine {

// How a push on a Rigidbody is meant: Force acts through the next physics step (newtons, or
// newton-metres for a torque); Impulse changes the momentum at once (newton-seconds).
enum class ForceMode { Force, Impulse };

}  // namespace engine
