/*
 * Maps a rewarded place to its fixed placement text. The views point at string literals, so
 * callers may keep them; a number outside the enumeration passes the switch and gets an empty
 * view.
 */
#include "services/RewardPlaceTo.h"

namespace Tarnwick {

std::string_view RewardPlaceTo::String(RewardPlace place) {
    switch (place) {
        case RewardPlace::LobbyReroll:
            return "reward_lobby_reroll";
        case RewardPlace::LobbyEpic:
            return "reward_lobby_epic";
        case RewardPlace::DebriefingCoins:
            return "reward_debriefing_coins";
        case RewardPlace::DebriefingBonusUnlock:
            return "reward_debriefing_bonus_unlock";
        case RewardPlace::FailSkipLevel:
            return "reward_fail_skip_level";
    }
    return {};
}

}  // namespace Tarnwick
