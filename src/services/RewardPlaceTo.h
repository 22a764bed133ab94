#pragma once

#include <array>
#include <string_view>

#include "engine/content/EnumNames.h"

namespace Tarnwick {

// Where a rewarded ad is offered.
enum class RewardPlace {
    LobbyReroll = 0,
    LobbyEpic = 1,
    DebriefingCoins = 2,
    DebriefingBonusUnlock = 3,
    FailSkipLevel = 4,
};

inline constexpr std::array<engine::EnumName<RewardPlace>, 5> kRewardPlaceNames{{
    {RewardPlace::LobbyReroll, "LobbyReroll"},
    {RewardPlace::LobbyEpic, "LobbyEpic"},
    {RewardPlace::DebriefingCoins, "DebriefingCoins"},
    {RewardPlace::DebriefingBonusUnlock, "DebriefingBonusUnlock"},
    {RewardPlace::FailSkipLevel, "FailSkipLevel"},
}};

constexpr engine::EnumNameTable<RewardPlace> EnumNames(RewardPlace) {
    return {"RewardPlace", kRewardPlaceNames};
}

// The ad network's placement names of the rewarded places.
class RewardPlaceTo {
public:
    // The empty text for a number that is not a place.
    static std::string_view String(RewardPlace place);
};

}  // namespace Tarnwick
