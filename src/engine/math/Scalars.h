#pragma once

namespace engine {

// Single-float helpers the game's formulas are written with. Angles are degrees.
class Scalars {
public:
    static float Clamp01(float value);
    // t is clamped to 0..1.
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where `value` lies between a and b (0 at a, 1 at b), clamped to 0..1; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    // Wraps t into [0, length), for positive length; negative t wraps from the top.
    static float Repeat(float t, float length);
    // The shortest signed turn from `current` to `target`, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Steps toward target by at most maxDelta and lands on it exactly when within reach.
    static float MoveTowards(float current, float target, float maxDelta);
    // MoveTowards for angles: goes the short way round and lands on the target's turn.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Equal up to a relative tolerance of one part in a million, or a few float ulps near zero.
    static bool Approximately(float a, float b);
};

}  // namespace engine
