#pragma once

namespace Tarnwick {

struct BetweenStatesData;

// The level's zombies as the level set-up prepares them: found, initialised, listed in the shared
// record and hidden until their wave comes. The fight's code implements it.
class ILevelEnemies {
public:
    virtual ~ILevelEnemies() = default;

    virtual void SetUp(BetweenStatesData& data) = 0;
};

}  // namespace Tarnwick
