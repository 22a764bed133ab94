/*
 * Keeps one marker at the edge of the screen for each active, living zombie that attacks while out
 * of sight. Refresh does the whole pass: it projects head and torso, tests them against the screen
 * and the character's outline, turns the torso's projection into a direction, and places a marker
 * node there. Nodes are reused from one Refresh to the next through _markers, and those no longer
 * needed are destroyed. The static helpers hold the geometry and depend only on their arguments.
 */
#include "combat/EdgeMarkers.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "combat/EnemyController.h"
#include "combat/PlayerCharacterContainer.h"
#include "combat/ZombieView.h"
#include "core/flow/BetweenStatesData.h"
#include "engine/content/RuntimeContent.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "framework/log/A.h"

namespace Tarnwick {

namespace {

constexpr std::string_view kSender = "[EdgeMarkers]";
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kScreenNormal{0.0f, 0.0f, 1.0f};
// The character's outline on the screen, as a box from its feet to its head and a shoulder wide.
struct Outline {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    float depth = 0.0f;

    // Only points further away than the character can be hidden; a zombie in front of it stays
    // visible even inside the box.
    bool Hides(const glm::vec3& point) const {
        return point.z > depth && point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

Outline CharacterOutline(const engine::Node& character, const engine::Camera& camera) {
    const glm::vec3 feet = character.Position();
    const glm::vec3 side = camera.GetNode().Right() * EdgeMarkers::kCharacterHalfWidth;
    const glm::vec3 low = camera.WorldToScreenPoint(feet);
    const glm::vec3 high = camera.WorldToScreenPoint(feet + kUp * EdgeMarkers::kCharacterHeight);
    // The shoulder width is projected too, along the camera's right, so the box narrows in pixels
    // as the character gets further away.
    const float halfWidth = std::abs(camera.WorldToScreenPoint(feet + side).x - low.x);
    Outline outline;
    if (low.z <= 0.0f || high.z <= 0.0f) {
        return outline;  // the camera is beside or past it: it hides nothing
    }
    // Taking min and max keeps the box valid whichever of feet and head projects higher, as hits
    // inside it need min to be no greater than max.
    outline.min = glm::vec2(std::min(low.x, high.x) - halfWidth, std::min(low.y, high.y));
    outline.max = glm::vec2(std::max(low.x, high.x) + halfWidth, std::max(low.y, high.y));
    outline.depth = std::min(low.z, high.z);
    return outline;
}

}  // namespace

// _markers is not copied and starts empty, so two components never hold, and destroy, the same
// marker nodes.
EdgeMarkers::EdgeMarkers(const EdgeMarkers& original, engine::TemplateCopy) : Component(original) {
    engine::FieldsOf<EdgeMarkers>().Copy(original, *this);
}

void EdgeMarkers::DeclareFields(engine::FieldList<EdgeMarkers>& fields) {
    fields.Add("_markerPrefab", &EdgeMarkers::_markerPrefab).Required();
    fields.Add("_inset", &EdgeMarkers::_inset);
    fields.Add("_topInset", &EdgeMarkers::_topInset);
}

// The depth test is needed because a point behind the camera can still project to x and y inside
// the screen. Points exactly on the border count as on it.
bool EdgeMarkers::IsOnScreen(const glm::vec3& screenPoint, glm::vec2 screen) {
    return screenPoint.z > 0.0f && screenPoint.x >= 0.0f && screenPoint.y >= 0.0f && screenPoint.x <= screen.x &&
           screenPoint.y <= screen.y;
}

float EdgeMarkers::DirectionOnScreen(const glm::vec3& screenPoint, glm::vec2 screen) {
    // On a 1000 by 2000 screen a point at (900, 1000) gives (400, 0), so 0 degrees; the same point
    // behind the camera is flipped to (-400, 0), so 180.
    glm::vec2 toward = glm::vec2(screenPoint) - screen * 0.5f;
    if (screenPoint.z < 0.0f) {
        toward = -toward;
    }
    if (glm::dot(toward, toward) < 1e-6f) {
        return -90.0f;  // straight behind: the marker points down, past the character
    }
    return glm::degrees(std::atan2(toward.y, toward.x));
}

// Follows the direction from the centre until it meets the nearer side. With half-extents (100,
// 200) at 45 degrees the sides are met after about 141 and 283, so the marker lands at (100, 100).
// A component near zero gives infinity, which leaves the choice to the other axis, and negative
// extents count as zero, which puts the marker on the offset itself.
glm::vec2 EdgeMarkers::EdgePosition(float direction, glm::vec2 halfSize, glm::vec2 offset) {
    const float radians = glm::radians(direction);
    const glm::vec2 unit(std::cos(radians), std::sin(radians));
    const glm::vec2 room = glm::max(halfSize, glm::vec2(0.0f));
    const float alongX = std::abs(unit.x) > 1e-6f ? room.x / std::abs(unit.x) : INFINITY;
    const float alongY = std::abs(unit.y) > 1e-6f ? room.y / std::abs(unit.y) : INFINITY;
    return offset + unit * std::min(alongX, alongY);
}

// An attacker is out of sight when none of its head and torso is on the screen unhidden.
bool EdgeMarkers::IsOutOfSight(const EnemyController& zombie, const BetweenStatesData& data,
                               const engine::Camera& camera, glm::vec2 screen) const {
    const PlayerCharacterContainer* character = data.PlayerCharacter.Get();
    // Without a character the outline is empty, and only the screen's bounds decide.
    const Outline outline = character != nullptr ? CharacterOutline(character->GetNode(), camera) : Outline{};
    for (const glm::vec3& point : {ZombieView::HeadCentre(zombie), ZombieView::TorsoCentre(zombie)}) {
        const glm::vec3 shown = camera.WorldToScreenPoint(point);
        if (IsOnScreen(shown, screen) && !outline.Hides(shown)) {
            return false;
        }
    }
    return true;
}

// The order matters: _markers must still hold the previous set while nodes are looked up, so they
// can be reused, and is replaced only after the nodes that dropped out are destroyed.
void EdgeMarkers::Refresh(const BetweenStatesData& data, const engine::Camera& camera, glm::vec2 screen) {
    std::vector<Marker> found;
    int index = 0;
    for (const auto& handle : data.EnemiesOnScene) {
        const EnemyController* zombie = handle.Get();
        if (zombie == nullptr) {
            continue;  // the dump's list skips it too
        }
        if (zombie->IsActivated && !zombie->IsKilled && zombie->IsAttacking() &&
            IsOutOfSight(*zombie, data, camera, screen)) {
            const glm::vec3 torso = camera.WorldToScreenPoint(ZombieView::TorsoCentre(*zombie));
            found.push_back({index, DirectionOnScreen(torso, screen), handle, {}});
        }
        // Counts every zombie that still exists, attacking or not. If the list holds an empty
        // handle, then A and B, B gets index 1.
        ++index;
    }
    for (Marker& marker : found) {
        // If no node could be made the marker stays in the list without one, and the next Refresh
        // tries again.
        if (engine::Node* node = MarkerNodeFor(*marker.zombie)) {
            marker.node = node;
            Place(*node, marker.direction);
        }
    }
    for (const Marker& old : _markers) {
        // Compared by node and not by zombie, so a node that was taken over is never destroyed.
        const bool kept = std::any_of(found.begin(), found.end(),
                                      [&old](const Marker& marker) { return marker.node == old.node; });
        if (!kept && old.node) {
            old.node->Destroy();
        }
    }
    _markers = std::move(found);
}

void EdgeMarkers::Clear() {
    for (const Marker& marker : _markers) {
        if (marker.node) {
            marker.node->Destroy();
        }
    }
    _markers.clear();
}

// Gives back the zombie's node from the previous Refresh if it still exists, and otherwise creates
// one under this component's node. Returns null when there is no content or the template fails.
engine::Node* EdgeMarkers::MarkerNodeFor(const EnemyController& zombie) {
    for (const Marker& marker : _markers) {
        if (marker.zombie.Get() == &zombie && marker.node) {
            return marker.node.Get();
        }
    }
    engine::Engine* engine = GetEngine();
    if (engine == nullptr || engine->Content() == nullptr) {
        return nullptr;
    }
    auto made = engine->Content()->Instantiate(_markerPrefab, &GetNode());
    if (!made) {
        Loom::A::Error(made.Error(), kSender);
        return nullptr;
    }
    return &*made;
}

// The marker stays upright; its pointer turns to the zombie.
void EdgeMarkers::Place(engine::Node& node, float direction) const {
    const auto* area = GetNode().GetComponent<engine::RectTransform>();
    if (area == nullptr) {
        return;
    }
    const engine::Rect rect = area->LocalRect();
    // The top inset comes on top of the common one only in height, so the usable area is no longer
    // centred and needs the offset. For a centred 1080 by 1920 area with insets 90 and 330, half
    // is (450, 750) and the offset (0, -120), so markers range from -870 to 630 in y.
    const glm::vec2 half(rect.width * 0.5f - _inset, (rect.height - _inset - _topInset) * 0.5f);
    const glm::vec2 offset(rect.x + rect.width * 0.5f, rect.y + _inset + half.y);
    node.SetLocalPosition(glm::vec3(EdgePosition(direction, half, offset), 0.0f));
    if (engine::Node* pointer = node.FindInChildren("Pointer", true)) {
        pointer->SetLocalRotation(engine::Quaternions::AngleAxis(direction, kScreenNormal));
    }
    // A marker throbs, so the eye finds it at the edge of a busy screen.
    const double time = GetEngine() != nullptr ? GetEngine()->GetTime().TimeSinceStart() : 0.0;
    // Swings between 0.88 and 1.12, once in about 0.7 seconds; all markers share the same clock
    // and throb together.
    const float throb = 1.0f + kThrob * static_cast<float>(std::sin(time * kThrobSpeed));
    node.SetLocalScale(glm::vec3(throb, throb, 1.0f));
}

}  // namespace Tarnwick
