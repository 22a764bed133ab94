#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace Tarnwick {

// The drag hint of the first level: a finger gliding back and forth between authored points.
class DragToAimPanel : public engine::Component {
public:
    static constexpr float kArrival = 0.1f;

    std::int32_t CurrentPointTarget() const { return _currentPointTarget; }

    static void DeclareFields(engine::FieldList<DragToAimPanel>& fields);

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<engine::Handle<engine::Node>> _movementPoints;
    engine::Handle<engine::Node> _finger;
    // World units a second.
    float _fingerMovementSpeed = 1.0f;
    std::int32_t _currentPointTarget = 0;
};

}  // namespace Tarnwick
