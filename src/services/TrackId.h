/*
 * Pairs the analytics facade's own events with their texts, so that they can be tracked like any
 * other named enumeration.
 */
#pragma once

#include <array>

#include "engine/content/EnumNames.h"

namespace Tarnwick {

// The analytics facade's own events.
enum class TrackId {
    FirstLaunch = 0,
    GameStarted = 1,
    LevelStarted = 2,
    LevelCompleted = 3,
    LevelFailed = 4,
};

inline constexpr std::array<engine::EnumName<TrackId>, 5> kTrackIdNames{{
    {TrackId::FirstLaunch, "FirstLaunch"},
    {TrackId::GameStarted, "GameStarted"},
    {TrackId::LevelStarted, "LevelStarted"},
    {TrackId::LevelCompleted, "LevelCompleted"},
    {TrackId::LevelFailed, "LevelFailed"},
}};

// The argument's value is unused; its type alone selects this overload among the EnumNames
// functions.
constexpr engine::EnumNameTable<TrackId> EnumNames(TrackId) {
    return {"TrackId", kTrackIdNames};
}

}  // namespace Tarnwick
