/*
 * Builds the player character from its prefab and passes requests from the level set-up and the
 * merge board on to it. Spawn puts a handle to the character into the BetweenStatesData, and the
 * other methods look it up there on every call, so no pointer to it is kept in this object. With
 * no character in that record the forwarding methods do nothing and Position gives the origin.
 */
#include "combat/LevelCharacter.h"

#include <fmt/format.h>

#include "combat/PlayerCharacterContainer.h"
#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "data/GameConfigs.h"
#include "data/PrefabsContainer.h"
#include "engine/content/RuntimeContent.h"
#include "engine/math/Quaternions.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "framework/log/A.h"
#include "merge/CellContainer.h"
#include "merge/Merger.h"

namespace Tarnwick {

namespace {

constexpr std::string_view kSender = "[LevelCharacter]";
// Far enough ahead that the aim looks parallel to the camera's line of sight.
constexpr float kAimDistance = 1000.0f;

// Null when the record holds no character, which is why each caller tests the result before using
// it.
PlayerCharacterContainer* Character(IGlobalFlow& globalSM) {
    return globalSM.StatesData().PlayerCharacter.Get();
}

}  // namespace

// Returns the new character's node, or null with nothing recorded in `data`. The handle is stored
// only after Init has succeeded.
engine::Node* LevelCharacter::Spawn(engine::Node& endRunPoint, BetweenStatesData& data) {
    const PrefabsContainer* prefabs = _gameConfigs.PrefabsContainer.Get();
    if (prefabs == nullptr || _engine.Content() == nullptr) {
        return nullptr;
    }
    auto instance = _engine.Content()->Instantiate(prefabs->CharacterContainer, endRunPoint.Position(),
                                                   engine::Quaternions::LookRotation(endRunPoint.Forward()));
    if (!instance) {
        Loom::A::Error(instance.Error(), kSender);
        return nullptr;
    }
    auto* character = instance->GetComponent<PlayerCharacterContainer>();
    if (character == nullptr || !character->Init(_gameConfigs, _globalSM, _saveBox)) {
        Loom::A::Error(fmt::format("`{}` cannot be the player character.", prefabs->CharacterContainer.Path),
                       kSender);
        // The instance is already in existence here, so a failed set-up has to remove it or a
        // half-made character would stay behind.
        instance->Destroy();
        return nullptr;
    }
    data.PlayerCharacter = engine::Handle<PlayerCharacterContainer>(character);
    const WeaponType best = data.Merger != nullptr ? data.Merger->GetMaxWeaponType() : WeaponType::None;
    // A character never starts unarmed: without a merger, or when its best type is None, it gets
    // the Glock_17.
    character->CreateWeapon(best == WeaponType::None ? WeaponType::Glock_17 : best);
    if (data.Merger != nullptr) {
        // From here the board's weapon calls arrive at this object, which finds the current
        // character itself.
        data.Merger->SetWeaponBearer(this);
    }
    return &*instance;
}

void LevelCharacter::TakeShootingPose(BetweenStatesData& data) {
    if (PlayerCharacterContainer* character = data.PlayerCharacter.Get()) {
        character->SetShootingState();
        character->SetAimTarget(character->GetAimTarget());
    }
}

// As if it were a child of the camera at forward × 1000, then let go of where it stands.
void LevelCharacter::PlaceAimTarget(engine::Node& worldCamera, BetweenStatesData& data) {
    PlayerCharacterContainer* character = data.PlayerCharacter.Get();
    if (character == nullptr || character->AimTarget() == nullptr) {
        return;
    }
    engine::Node& aim = *character->AimTarget();
    // The point (0, 0, 1000) is in the camera's own space, so it lands 1000 units along its view
    // whatever way the camera is turned.
    aim.SetPosition(worldCamera.TransformPoint(glm::vec3(0.0f, 0.0f, kAimDistance)));
    DetachAimTarget(data);
}

void LevelCharacter::DetachAimTarget(BetweenStatesData& data) {
    PlayerCharacterContainer* character = data.PlayerCharacter.Get();
    if (character != nullptr && character->AimTarget() != nullptr) {
        character->AimTarget()->SetParent(nullptr, true);
    }
}

void LevelCharacter::CreateWeapon(WeaponType type) {
    if (PlayerCharacterContainer* character = Character(_globalSM)) {
        character->CreateWeapon(type);
    }
}

void LevelCharacter::SetIdleState() {
    if (PlayerCharacterContainer* character = Character(_globalSM)) {
        character->SetIdleState();
    }
}

void LevelCharacter::SetShootingState() {
    if (PlayerCharacterContainer* character = Character(_globalSM)) {
        character->SetShootingState();
    }
}

glm::vec3 LevelCharacter::Position() const {
    PlayerCharacterContainer* character = Character(_globalSM);
    return character != nullptr ? character->GetNode().Position() : glm::vec3(0.0f);
}

}  // namespace Tarnwick
