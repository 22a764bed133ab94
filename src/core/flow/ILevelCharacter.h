#pragma once

namespace engine {
class Node;
}

namespace Tarnwick {

struct BetweenStatesData;

// The player character as the level set-up and the lobby prepare it. The character's code
// implements it; until then the set-up has no character and the camera frames the first stage's end
// point instead.
class ILevelCharacter {
public:
    virtual ~ILevelCharacter() = default;

    // Creates the character at the end point (its position, facing its forward), stores it in the
    // shared record, initialises it and arms it with the board's best weapon. Returns the node the
    // camera follows, or null when no character could be made.
    virtual engine::Node* Spawn(engine::Node& endRunPoint, BetweenStatesData& data) = 0;
    // After the lobby is shown: the shooting pose, aimed at the character's own aim target.
    virtual void TakeShootingPose(BetweenStatesData& data) = 0;
    // Puts the aim target straight ahead of the world camera, far away.
    virtual void PlaceAimTarget(engine::Node& worldCamera, BetweenStatesData& data) = 0;
};

}  // namespace Tarnwick
