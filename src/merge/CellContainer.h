#pragma once

#include "data/WeaponType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace Tarnwick {

// One cell of the merge board, on the merge screen: empty, or holding one weapon icon, which it
// owns (removing the icon with destruction destroys it).
class CellContainer : public engine::Component {
public:
    Tarnwick::WeaponType WeaponType = Tarnwick::WeaponType::None;
    engine::Handle<engine::Node> CurrentIcon;

    void Init();
    // Parents the icon to the cell keeping its world position; with `isResetPosition` it also sits
    // at the centre at scale one. The rotation always becomes the cell's.
    void PutIcon(engine::Node& newIcon, Tarnwick::WeaponType weaponType, bool isResetPosition);
    // Without destruction the caller keeps the icon object. Either way the cell is empty after.
    void RemoveIcon(bool withDestroy);

    bool HasIcon() const { return static_cast<bool>(CurrentIcon) && WeaponType != Tarnwick::WeaponType::None; }
};

}  // namespace Tarnwick
