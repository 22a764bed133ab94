#pragma once

namespace engine {

// Easing of a tween's progress. `Default` is the project's default easing, OutQuad: quick to start,
// gentle to arrive, the feel every tween without an easing of its own gets. The back easings
// overshoot by the customary 1.70158.
enum class Ease {
    Default,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

// The eased progress for linear progress t; t is clamped to 0..1 and the ends map exactly onto 0
// and 1. Back easings leave 0..1 in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
