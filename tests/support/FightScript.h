#pragma once

#include <string>
#include <vector>

namespace zm::test {

// Script pieces that fight the first level with a finger. The zombies' paths follow from the seed,
// so the same sweeps meet the same zombies on every run.
namespace FightScript {

// From the lobby of a fresh save through the tutorial's purchase and merge to the fight.
extern const char* const kToTheFight;

// One press held while the finger moves by each offset in turn; it comes back to where it went down
// before lifting, so the next press starts from the same view.
std::string Press(int dy, const std::vector<int>& dxs, float hold);
// Low across the street and back, where the zombies stop in front of the character.
std::string Sweep(int sweep);
// The first level from the lobby to its last stage: two sweeps clear the first stage; on the second
// the finger first holds on the lane the zombies come down (`lane` pixels left of the view's centre,
// 44 below), then sweeps. `afterFirstStage` runs once the character has run on to the second stage.
std::string FirstLevel(int lane, const std::string& afterFirstStage = {});

}  // namespace FightScript
}  // namespace zm::test
