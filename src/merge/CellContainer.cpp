/*
 * Keeps a board cell's weapon type and its icon handle in step as icons are placed and taken away.
 */
#include "merge/CellContainer.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Node.h"

namespace Tarnwick {

void CellContainer::Init() {
    WeaponType = Tarnwick::WeaponType::None;
}

void CellContainer::PutIcon(engine::Node& newIcon, Tarnwick::WeaponType weaponType, bool isResetPosition) {
    WeaponType = weaponType;
    newIcon.SetParent(&GetNode(), true);
    if (isResetPosition) {
        newIcon.SetLocalPosition(glm::vec3(0.0f));
        newIcon.SetLocalScale(glm::vec3(1.0f));
    }
    // Identity rotation, w first; set even without a position reset, so an icon still away from
    // the centre already lines up with the cell.
    newIcon.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    CurrentIcon = &newIcon;
}

void CellContainer::RemoveIcon(bool withDestroy) {
    if (withDestroy && CurrentIcon) {
        CurrentIcon->Destroy();
    }
    CurrentIcon = nullptr;
    WeaponType = Tarnwick::WeaponType::None;
}

}  // namespace Tarnwick
