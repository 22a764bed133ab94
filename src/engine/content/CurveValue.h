#pragma once

#include "engine/content/ContentValue.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {

// An animation curve: an array of keys in time order, each [time, value] or
// [time, value, inTangent, outTangent]. A key written without tangents gets the slope between its
// neighbours (one-sided at the ends), so two-number keys give a smooth curve through the points.
template <>
struct ContentValue<AnimationCurve> {
    static bool Read(const JsonReader& reader, AnimationCurve& out);
};

}  // namespace engine
