#include "combat/CharacterTarget.h"

#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>

#include "combat/LevelDesignController.h"
#include "combat/PlayerCharacterContainer.h"
#include "core/flow/BetweenStatesData.h"
#include "engine/scene/Node.h"
#include "merge/CellContainer.h"
#include "merge/Merger.h"

namespace Tarnwick {

// The stage number is clamped to the list: with three stages, 5 gives the last one and -1 the
// first. The empty list has to be turned away first, since the upper bound would otherwise be -1,
// below the lower one.
engine::Node* CharacterTarget::CurrentEndPoint() const {
    const LevelDesignController* level = _data.LevelController.Get();
    if (level == nullptr || level->Stages.empty()) {
        return nullptr;
    }
    const auto stage = static_cast<std::size_t>(std::clamp<std::int32_t>(
        level->CurrentPlayerStage, 0, static_cast<std::int32_t>(level->Stages.size()) - 1));
    return level->Stages[stage].EndRunPoint.Get();
}

glm::vec3 CharacterTarget::Position() const {
    if (const PlayerCharacterContainer* character = _data.PlayerCharacter.Get()) {
        return character->GetNode().Position();
    }
    if (_standIn) {
        return _standIn->Position();
    }
    const engine::Node* point = CurrentEndPoint();
    return point != nullptr ? point->Position() : glm::vec3(0.0f);
}

// The stand-in lives in the level scene, beside the end points, and goes with it.
engine::Node* CharacterTarget::Body() {
    if (PlayerCharacterContainer* character = _data.PlayerCharacter.Get()) {
        return &character->GetNode();
    }
    engine::Node* point = CurrentEndPoint();
    if (point == nullptr) {
        return nullptr;
    }
    if (!_standIn) {
        engine::Node* root = point;
        while (root->Parent() != nullptr) {
            root = root->Parent();
        }
        _standIn = &root->CreateChild("Character stand-in");
        _aimTarget = &_standIn->CreateChild("AimTarget");
        _standIn->SetPose(point->Position(), point->Rotation());
    }
    // A new stage: the stand-in steps onto its point.
    if (glm::distance(_standIn->Position(), point->Position()) > 0.01f) {
        // Within 0.01 units the pose is left alone, so repeated calls during one stage write
        // nothing.
        _standIn->SetPose(point->Position(), point->Rotation());
    }
    return _standIn.Get();
}

engine::Node* CharacterTarget::AimTarget() {
    if (PlayerCharacterContainer* character = _data.PlayerCharacter.Get()) {
        return character->AimTarget();
    }
    // Body creates both nodes together. If there is no end point it creates neither, and the
    // result here is null.
    if (!_aimTarget) {
        Body();
    }
    return _aimTarget.Get();
}

void CharacterTarget::TakeDamage(float damage, bool isExplosion) {
    if (PlayerCharacterContainer* character = _data.PlayerCharacter.Get()) {
        character->TakeDamage(damage, isExplosion);
        return;
    }
    // Adds up over the object's whole life; nothing here resets it.
    _unclaimedDamage += damage;
}

WeaponType CharacterTarget::CurrentWeaponType() const {
    if (const PlayerCharacterContainer* character = _data.PlayerCharacter.Get()) {
        return character->GetCurrentWeaponType();
    }
    const WeaponType best = _data.Merger != nullptr ? _data.Merger->GetMaxWeaponType() : WeaponType::None;
    // With no merger, or one that reports None, the pistol is used, so this branch does not return
    // None.
    return best == WeaponType::None ? WeaponType::Glock_17 : best;
}

}  // namespace Tarnwick

namespace Tarnwick {

void CharacterTarget::SetShootingState() {
    if (PlayerCharacterContainer* character = _data.PlayerCharacter.Get()) {
        character->SetShootingState();
    }
}

void CharacterTarget::SetAimTarget(engine::Node& target) {
    if (PlayerCharacterContainer* character = _data.PlayerCharacter.Get()) {
        character->SetAimTarget(target);
    }
}

void CharacterTarget::PlayFiringAnimation() {
    if (PlayerCharacterContainer* character = _data.PlayerCharacter.Get()) {
        character->PlayFiringAnimation();
    }
}

void CharacterTarget::CreateBulletTrail(const glm::vec3& endPosition) {
    if (PlayerCharacterContainer* character = _data.PlayerCharacter.Get()) {
        character->CreateBulletTrail(endPosition);
    }
}

}  // namespace Tarnwick
