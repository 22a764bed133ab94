/*
 * Pairs each ad event with its text and offers the pairs to generic code as a name table.
 */
#pragma once

#include <array>

#include "engine/content/EnumNames.h"

namespace Tarnwick {

// The ad events the ad facade sends to the analytics facade, by name.
enum class AdId {
    AdBannerClick = 0,
    AdBannerError = 1,
    AdRewardShow = 2,
    AdRewardClick = 3,
    AdRewardError = 4,
    AdInterError = 5,
    AdInterShow = 6,
    AdInterClick = 7,
};

// One row for each enumerator: a new event needs its own row and a larger array size.
inline constexpr std::array<engine::EnumName<AdId>, 8> kAdIdNames{{
    {AdId::AdBannerClick, "AdBannerClick"},
    {AdId::AdBannerError, "AdBannerError"},
    {AdId::AdRewardShow, "AdRewardShow"},
    {AdId::AdRewardClick, "AdRewardClick"},
    {AdId::AdRewardError, "AdRewardError"},
    {AdId::AdInterError, "AdInterError"},
    {AdId::AdInterShow, "AdInterShow"},
    {AdId::AdInterClick, "AdInterClick"},
}};

// The parameter only selects this overload by its type; its value is not read.
constexpr engine::EnumNameTable<AdId> EnumNames(AdId) {
    return {"AdId", kAdIdNames};
}

}  // namespace Tarnwick
