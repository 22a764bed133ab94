#pragma once

#include <glm/vec3.hpp>

#include "core/flow/ILevelCharacter.h"
#include "merge/IWeaponBearer.h"

namespace engine {
class Engine;
}

namespace Tarnwick {

struct GameConfigs;
struct SaveBox;
class IGlobalFlow;

// The player character as the flow and the merge board reach it: the level set-up creates, arms and
// poses it through here, and the board hands its new best weapon to whichever character the level
// has now (none between levels), so the board never holds a character that went with its level.
class LevelCharacter : public ILevelCharacter, public IWeaponBearer {
public:
    LevelCharacter(engine::Engine& engine, IGlobalFlow& globalSM, const GameConfigs& gameConfigs, SaveBox& saveBox)
        : _engine(engine), _globalSM(globalSM), _gameConfigs(gameConfigs), _saveBox(saveBox) {}

    engine::Node* Spawn(engine::Node& endRunPoint, BetweenStatesData& data) override;
    void TakeShootingPose(BetweenStatesData& data) override;
    void PlaceAimTarget(engine::Node& worldCamera, BetweenStatesData& data) override;

    void CreateWeapon(WeaponType type) override;
    void SetIdleState() override;
    void SetShootingState() override;
    glm::vec3 Position() const override;

    // Leaves the aim target where it is in the world, belonging to no node: it no longer moves with
    // the character or the camera.
    static void DetachAimTarget(BetweenStatesData& data);

private:
    engine::Engine& _engine;
    IGlobalFlow& _globalSM;
    const GameConfigs& _gameConfigs;
    SaveBox& _saveBox;
};

}  // namespace Tarnwick
