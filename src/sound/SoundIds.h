/*
 * Gives the sounds and music tracks compile-time names and gathers them into two arrays, one for
 * each kind. Code that plays one sound uses its constant, while code that has to go through the
 * whole set can loop over an array. Nothing ties a constant to its array, so a new name has to be
 * added in both places.
 */
#pragma once

#include <array>
#include <string_view>

namespace Tarnwick {

// The names of the sounds and music the game plays, as audio/Sounds.json defines them. The content
// check refuses a sound file that lacks any of them, so a name here always plays.
namespace SoundIds {

inline constexpr std::string_view HitFlesh = "HitFlesh";
inline constexpr std::string_view HitArmor = "HitArmor";
inline constexpr std::string_view ArmorClank = "ArmorClank";
inline constexpr std::string_view HeadshotAccent = "HeadshotAccent";
inline constexpr std::string_view BlowTaken = "BlowTaken";
inline constexpr std::string_view Heartbeat = "Heartbeat";
inline constexpr std::string_view Explosion = "Explosion";
inline constexpr std::string_view ZombieIdle = "ZombieIdle";
inline constexpr std::string_view ZombieWalk = "ZombieWalk";
inline constexpr std::string_view ZombieAttack = "ZombieAttack";
inline constexpr std::string_view ZombieDie = "ZombieDie";
inline constexpr std::string_view CoinHop = "CoinHop";
inline constexpr std::string_view CoinsFlyIn = "CoinsFlyIn";
inline constexpr std::string_view Purchase = "Purchase";
inline constexpr std::string_view IconPickUp = "IconPickUp";
inline constexpr std::string_view IconDrop = "IconDrop";
inline constexpr std::string_view IconSwap = "IconSwap";
inline constexpr std::string_view IconMerge = "IconMerge";
inline constexpr std::string_view Bin = "Bin";
inline constexpr std::string_view RevealFanfare = "RevealFanfare";
inline constexpr std::string_view ButtonClick = "ButtonClick";
inline constexpr std::string_view CurtainWhoosh = "CurtainWhoosh";
inline constexpr std::string_view VictorySting = "VictorySting";
inline constexpr std::string_view DefeatSting = "DefeatSting";

// The size is written out and must grow with the list: a 25th entry under a size of 24 does not
// compile, while a size of 25 with 24 entries compiles and leaves an empty name at the end.
inline constexpr std::array<std::string_view, 24> kSounds{
    HitFlesh,   HitArmor,   ArmorClank, HeadshotAccent, BlowTaken,  Heartbeat,     Explosion,    ZombieIdle,
    ZombieWalk, ZombieAttack, ZombieDie, CoinHop,       CoinsFlyIn, Purchase,      IconPickUp,   IconDrop,
    IconSwap,   IconMerge,  Bin,        RevealFanfare,  ButtonClick, CurtainWhoosh, VictorySting, DefeatSting,
};

inline constexpr std::string_view CalmLoop = "CalmLoop";
inline constexpr std::string_view FightLoop = "FightLoop";

// Kept apart from kSounds, so a loop over one array does not meet the names of the other. The
// written size of 2 has to grow with a third track.
inline constexpr std::array<std::string_view, 2> kMusic{CalmLoop, FightLoop};

}  // namespace SoundIds

}  // namespace Tarnwick
