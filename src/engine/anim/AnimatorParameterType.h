#pragma once

#include "engine/content/EnumNames.h"

namespace engine {

// A trigger is a bool that the transition using it turns off again.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

inline constexpr EnumName<AnimatorParameterType> kAnimatorParameterTypeNames[] = {
    {AnimatorParameterType::Float, "Float"},
    {AnimatorParameterType::Int, "Int"},
    {AnimatorParameterType::Bool, "Bool"},
    {AnimatorParameterType::Trigger, "Trigger"},
};

constexpr EnumNameTable<AnimatorParameterType> EnumNames(AnimatorParameterType) {
    return {"AnimatorParameterType", kAnimatorParameterTypeNames};
}

}  // namespace engine
