#pragma once

#include "engine/content/EnumNames.h"

namespace engine {

// How a transition's condition tests its parameter: If and IfNot for bools and triggers (set or
// not), the others compare a float or int with the condition's threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

inline constexpr EnumName<AnimatorConditionMode> kAnimatorConditionModeNames[] = {
    {AnimatorConditionMode::If, "If"},         {AnimatorConditionMode::IfNot, "IfNot"},
    {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
    {AnimatorConditionMode::Equals, "Equals"}, {AnimatorConditionMode::NotEqual, "NotEqual"},
};

constexpr EnumNameTable<AnimatorConditionMode> EnumNames(AnimatorConditionMode) {
    return {"AnimatorConditionMode", kAnimatorConditionModeNames};
}

}  // namespace engine
