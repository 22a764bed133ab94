#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/FightRunner.h"

namespace app {

// How an autoplay hand plays: its fight hand and what it does on the merge board. The three rows are
// fixed (AutoplayPolicy.cpp): the balance report compares content against the same three players,
// so tuning the content never changes them.
struct AutoplayPolicy {
    enum class PairOrder { FirstInCellOrder, HighestFirst };

    std::string_view name;
    // The fight hand.
    float reaction = 0.4f;           // seconds from a new target to the first move
    float aimNoiseDegrees = 0.0f;    // sigma of the aim point, drawn again each reaction
    float aimSpeed = 1500.0f;        // pixels a second at a 540-pixel-wide screen
    FightRunner::Part aimPart = FightRunner::Part::Torso;
    FightRunner::Target targetOrder = FightRunner::Target::Nearest;
    // The board.
    bool mergesBeforeBuying = false;
    PairOrder pairOrder = PairOrder::FirstInCellOrder;
    // Buys while the board holds at most this many icons (12: whenever a cell is free) ...
    int buysUpToIcons = 12;
    // ... or when the purchase (always the first type) would pair with a lone icon of that type.
    bool buysToCompleteAPair = false;
    // Bins the lowest icon when the board is full and nothing merges.
    bool binsWhenStuck = false;

    static std::span<const AutoplayPolicy> All();
    // Null for a name no row has.
    static const AutoplayPolicy* Find(std::string_view name);
    // "novice, average, skilled"
    static std::string Names();
    FightRunner::Parameters Hand(std::uint64_t seed) const;
};

}  // namespace app
