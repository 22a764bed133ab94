/*
 * Glides a finger node through a list of points at constant speed, going back to the first after
 * the last. OnEnable puts the finger on the first point and Update moves it from there, switching
 * targets on arrival.
 */
#include "combat/DragToAimPanel.h"

#include <glm/glm.hpp>

#include "engine/math/Vectors.h"
#include "engine/runtime/Engine.h"

namespace Tarnwick {

void DragToAimPanel::DeclareFields(engine::FieldList<DragToAimPanel>& fields) {
    fields.Add("_movementPoints", &DragToAimPanel::_movementPoints);
    fields.Add("_finger", &DragToAimPanel::_finger);
    fields.Add("_fingerMovementSpeed", &DragToAimPanel::_fingerMovementSpeed);
}

// Every showing starts from the first point.
void DragToAimPanel::OnEnable() {
    // The finger is put on point 0, so it heads for point 1 first. With fewer than two points
    // Update returns before using the index.
    _currentPointTarget = 1;
    if (_finger && !_movementPoints.empty() && _movementPoints.front()) {
        _finger->SetPosition(_movementPoints.front()->Position());
    }
}

void DragToAimPanel::Update() {
    if (!_finger || _movementPoints.size() < 2) {
        return;
    }
    // The modulo keeps the index inside the list; with two points the target alternates 1, 0, 1.
    const auto index = static_cast<std::size_t>(_currentPointTarget) % _movementPoints.size();
    const engine::Node* point = _movementPoints[index].Get();
    if (point == nullptr) {
        return;
    }
    const float step = _fingerMovementSpeed * GetEngine()->GetTime().DeltaTime();
    _finger->SetPosition(engine::Vectors::MoveTowards(_finger->Position(), point->Position(), step));
    glm::vec3 finger = _finger->Position();
    glm::vec3 goal = point->Position();
    // Arrival is judged in x and y only, so a difference in depth does not hold back the switch to
    // the next point.
    finger.z = 0.0f;
    goal.z = 0.0f;
    if (glm::distance(finger, goal) < kArrival) {
        _currentPointTarget = static_cast<std::int32_t>((index + 1) % _movementPoints.size());
    }
}

}  // namespace Tarnwick
