/*
 * Builds a snapshot of each zombie for code that aims or reports. Of reads the controller,
 * measures the distance to the character and projects the head and torso zones through the camera,
 * and All repeats this for every slot of EnemiesOnScene. Missing objects give default values or
 * empty optionals. Ring is separate and takes the aim centre from the fight panel.
 */
#include "combat/ZombieView.h"

#include "combat/CameraMover.h"
#include "combat/EnemyController.h"
#include "combat/LoomCameraShake.h"
#include "combat/PlayerCharacterContainer.h"
#include "combat/ShootableTrigger.h"
#include "combat/ShootingPanel.h"
#include "core/flow/BetweenStatesData.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "screens/UIRootCanvas.h"

namespace Tarnwick {

namespace {

// The first zone of the wanted part decides. A collider's centre is local to the zone's node,
// hence TransformPoint; without a collider the node's own origin is used, and without a zone the
// zombie's root position.
glm::vec3 ZoneCentre(const EnemyController& zombie, BodyPart part) {
    for (const ShootableTrigger* zone : zombie.ShootableTriggers()) {
        if (zone == nullptr || zone->BodyPart != part) {
            continue;
        }
        const engine::Node& node = zone->GetNode();
        const engine::Collider* collider = node.GetComponent<engine::Collider>();
        return node.TransformPoint(collider != nullptr ? collider->center : glm::vec3(0.0f));
    }
    return zombie.GetNode().Position();
}

}  // namespace

glm::vec3 ZombieView::HeadCentre(const EnemyController& zombie) {
    return ZoneCentre(zombie, BodyPart::Head);
}

glm::vec3 ZombieView::TorsoCentre(const EnemyController& zombie) {
    return ZoneCentre(zombie, BodyPart::Torso);
}

std::optional<glm::vec2> ZombieView::OnScreen(const BetweenStatesData& data, const glm::vec3& world) {
    const CameraMover* rig = data.CameraMover.Get();
    const engine::Camera* camera = rig != nullptr ? rig->Camera.Get() : nullptr;
    if (camera == nullptr) {
        return std::nullopt;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const glm::vec2 size(camera->ScreenSize());
    // Depth is tested as well, because a point behind the camera can still project to coordinates
    // inside the screen. The edges count as visible: on a screen 1080 wide, x = 1080 passes.
    if (screen.z <= camera->nearClipPlane || screen.x < 0.0f || screen.y < 0.0f || screen.x > size.x ||
        screen.y > size.y) {
        return std::nullopt;
    }
    return glm::vec2(screen);
}

ZombieView::Zombie ZombieView::Of(const BetweenStatesData& data, std::size_t index) {
    Zombie seen;
    seen.index = index;
    // An index past the end or an empty handle gives an entry with only its index set, so
    // positions in All keep matching EnemiesOnScene.
    const EnemyController* zombie = index < data.EnemiesOnScene.size() ? data.EnemiesOnScene[index].Get() : nullptr;
    if (zombie == nullptr) {
        return seen;
    }
    seen.kind = zombie->Kind();
    seen.killed = zombie->IsKilled;
    seen.awake = zombie->IsActivated && !zombie->IsKilled;
    seen.explodes = zombie->Configs() && zombie->Configs()->IsExplosiveDeath;
    // Needs awake from above, so a zombie killed in mid-attack is not reported as attacking.
    seen.attacking = zombie->IsAttacking() && seen.awake;
    seen.health = zombie->Health();
    if (const PlayerCharacterContainer* character = data.PlayerCharacter.Get()) {
        glm::vec3 apart = zombie->GetNode().Position() - character->GetNode().Position();
        // With the height dropped, a gap of (3, 2, 4) measures 5.
        apart.y = 0.0f;
        seen.distance = glm::length(apart);
    }
    // A killed zombie is nothing to aim at, and an exploded one has lost its zones with its model.
    if (zombie->GetNode().ActiveInHierarchy() && !zombie->IsKilled) {
        seen.head = OnScreen(data, HeadCentre(*zombie));
        seen.torso = OnScreen(data, TorsoCentre(*zombie));
    }
    return seen;
}

std::vector<ZombieView::Zombie> ZombieView::All(const BetweenStatesData& data) {
    std::vector<Zombie> all;
    all.reserve(data.EnemiesOnScene.size());
    for (std::size_t i = 0; i < data.EnemiesOnScene.size(); ++i) {
        all.push_back(Of(data, i));
    }
    return all;
}

std::optional<glm::vec2> ZombieView::Ring(const UIRootCanvas& uiRoot) {
    for (const auto& entry : uiRoot.Panels()) {
        if (const auto* panel = dynamic_cast<const ShootingPanel*>(entry.Panel.Get())) {
            // The first ShootingPanel ends the search, even when it is hidden and gives nothing.
            return panel->IsShown() ? panel->AimScreenCentre() : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace Tarnwick
