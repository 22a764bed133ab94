/*
 * Holds the fixed table of autoplay players and looks them up by name. Find gives a pointer into
 * the table; that row then supplies the fight settings through Hand and is read directly by
 * AutoplayBoard for the board settings.
 */
#include "app/AutoplayPolicy.h"

#include <array>

namespace app {

namespace {

using Part = FightRunner::Part;
using Target = FightRunner::Target;
using Pairs = AutoplayPolicy::PairOrder;

// clang-format off
constexpr std::array kPolicies = {
    //             name       reaction noise(deg) speed  aims at       target order
    AutoplayPolicy{"novice",  0.60f,   2.0f,      1200.0f, Part::Torso, Target::Nearest,
    //             merges first, pair order,               buys up to, to pair, bins
                   false,        Pairs::FirstInCellOrder,  12,         false,   false},
    AutoplayPolicy{"average", 0.40f,   1.0f,      2000.0f, Part::Torso, Target::Attacker,
                   false,        Pairs::HighestFirst,      12,         false,   false},
    AutoplayPolicy{"skilled", 0.25f,   0.4f,      3000.0f, Part::Head,  Target::Threat,
                   true,         Pairs::HighestFirst,      9,          true,    true},
};
// clang-format on

}  // namespace

// A view of the static table, valid for the whole run.
std::span<const AutoplayPolicy> AutoplayPolicy::All() {
    return kPolicies;
}

const AutoplayPolicy* AutoplayPolicy::Find(std::string_view name) {
    for (const AutoplayPolicy& policy : kPolicies) {
        // The match is exact, case included, so "Novice" finds nothing.
        if (policy.name == name) {
            return &policy;
        }
    }
    return nullptr;
}

std::string AutoplayPolicy::Names() {
    std::string names;
    for (const AutoplayPolicy& policy : kPolicies) {
        // The separator goes in front of each name but the first, so none trails.
        if (!names.empty()) {
            names += ", ";
        }
        names += policy.name;
    }
    return names;
}

FightRunner::Parameters AutoplayPolicy::Hand(std::uint64_t seed) const {
    // Starts from the runner's defaults, so a parameter not copied below keeps its default; a new
    // fight field in the policy has no effect until it is copied here.
    FightRunner::Parameters hand;
    hand.reaction = reaction;
    hand.aimNoiseDegrees = aimNoiseDegrees;
    hand.aimSpeed = aimSpeed;
    hand.aimPart = aimPart;
    hand.targetOrder = targetOrder;
    hand.seed = seed;
    return hand;
}

}  // namespace app
