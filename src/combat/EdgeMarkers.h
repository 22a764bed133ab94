#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/content/FieldList.h"
#include "engine/content/TemplateRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateCopy.h"

namespace engine {
class Camera;
}

namespace Tarnwick {

class EnemyController;
struct BetweenStatesData;

// The fight screen's pointers to the zombies that hit the character from where the player cannot
// see them: off the screen, behind the camera, or hidden behind the character itself. Each marker
// sits at the screen's edge, in the zombie's direction, and goes once the zombie is in view, stops
// attacking or dies.
class EdgeMarkers : public engine::Component {
public:
    // Below the character's head and within its shoulders on screen, a zombie further away is hidden.
    static constexpr float kCharacterHeight = 1.8f;
    static constexpr float kCharacterHalfWidth = 0.3f;
    // The markers swell and shrink by this share, this many radians a second.
    static constexpr float kThrob = 0.12f;
    static constexpr double kThrobSpeed = 9.0;

    struct Marker {
        // The zombie's place in the level's list of zombies (the dump's `enemies`).
        int enemyIndex = -1;
        // Degrees on the screen from its centre toward the zombie: 0 right, 90 up, -90 down.
        float direction = 0.0f;
        engine::Handle<EnemyController> zombie;
        engine::Handle<engine::Node> node;
    };

    EdgeMarkers() = default;
    EdgeMarkers(const EdgeMarkers& original, engine::TemplateCopy);
    static void DeclareFields(engine::FieldList<EdgeMarkers>& fields);

    // Finds the attackers out of sight as `camera` shows the level on a screen of `screen` pixels, and
    // places their markers.
    void Refresh(const BetweenStatesData& data, const engine::Camera& camera, glm::vec2 screen);
    void Clear();
    const std::vector<Marker>& Markers() const { return _markers; }

    // A projected point (pixels, and its depth in front of the camera) lies on the screen.
    static bool IsOnScreen(const glm::vec3& screenPoint, glm::vec2 screen);
    // The direction from the screen's centre to a projected point; a point behind the camera
    // projects mirrored, so its direction turns round.
    static float DirectionOnScreen(const glm::vec3& screenPoint, glm::vec2 screen);
    // Where a marker in that direction stands: on the edge of the rectangle of half-extents
    // `halfSize` about the centre, shifted by `offset`.
    static glm::vec2 EdgePosition(float direction, glm::vec2 halfSize, glm::vec2 offset);

private:
    bool IsOutOfSight(const EnemyController& zombie, const BetweenStatesData& data, const engine::Camera& camera,
                      glm::vec2 screen) const;
    engine::Node* MarkerNodeFor(const EnemyController& zombie);
    void Place(engine::Node& node, float direction) const;

    // --- authored ---
    engine::TemplateRef _markerPrefab;
    // Canvas units kept clear between a marker's centre and the sides and bottom, and the top,
    // where the counters sit.
    float _inset = 90.0f;
    float _topInset = 330.0f;

    std::vector<Marker> _markers;
};

}  // namespace Tarnwick
