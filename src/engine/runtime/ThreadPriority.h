#pragma once

#include <array>
#include <cstdint>

#include "engine/content/EnumNames.h"

namespace engine {

// How eagerly background loading may compete with the frame. Content names it per loader; the
// values keep the numbers older content used.
enum class ThreadPriority : std::int32_t {
    Low = 0,
    BelowNormal = 1,
    Normal = 2,
    High = 4,
};

inline constexpr std::array<EnumName<ThreadPriority>, 4> kThreadPriorityNames{{
    {ThreadPriority::Low, "Low"},
    {ThreadPriority::BelowNormal, "BelowNormal"},
    {ThreadPriority::Normal, "Normal"},
    {ThreadPriority::High, "High"},
}};

constexpr EnumNameTable<ThreadPriority> EnumNames(ThreadPriority) {
    return {"ThreadPriority", kThreadPriorityNames};
}

}  // namespace engine
