/*
 * Makes drawable copies of templates and measures them for display. Of clones a tree with its
 * drawing components alone and, when that leaves nothing to draw, adds boxes for the colliders or
 * else one marker. MeshBounds measures the meshes in world space, while EffectReach,
 * EffectParticleSize and EffectLifetime work from the particle settings without running the
 * effect. MagnifyEffects and LayLines change the tree they are given, so they belong on a copy,
 * not on the template.
 */
#include "app/GalleryCopy.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace app {

namespace {

const engine::Color kColliderColor{0.94f, 0.33f, 0.31f, 0.45f};
const engine::Color kMarkerColor{0.69f, 0.75f, 0.77f, 1.0f};
constexpr float kMarkerSize = 0.3f;

// Half the size of each unit primitive (see PrimitiveMesh), in its own space.
glm::vec3 HalfExtent(engine::PrimitiveMesh mesh) {
    switch (mesh) {
        case engine::PrimitiveMesh::Box:
        case engine::PrimitiveMesh::Sphere:
            return {0.5f, 0.5f, 0.5f};
        case engine::PrimitiveMesh::Capsule:
        case engine::PrimitiveMesh::Cylinder:
            return {0.5f, 1.0f, 0.5f};
        // Ten units square with no thickness, so its eight corners in MeshBounds coincide in
        // pairs.
        case engine::PrimitiveMesh::Plane:
            return {5.0f, 0.0f, 5.0f};
        case engine::PrimitiveMesh::Quad:
            return {0.5f, 0.5f, 0.0f};
    }
    return glm::vec3(0.5f);
}

template <class T>
void CopyIf(const engine::Component& component, engine::Node& into) {
    if (const auto* typed = dynamic_cast<const T*>(&component)) {
        into.AddComponent<T>(*typed);
    }
}

// Pose, scale, layer and active state carry over; colliders and other components that draw nothing
// do not.
std::unique_ptr<engine::Node> CopyDrawing(const engine::Node& original) {
    auto copy = std::make_unique<engine::Node>(original.Name());
    copy->SetActive(original.ActiveSelf());
    copy->SetLayer(original.Layer());
    copy->SetLocalPose(original.LocalPosition(), original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
        const engine::Component& component = original.ComponentAt(i);
        CopyIf<engine::MeshRenderer>(component, *copy);
        CopyIf<engine::ParticleSystem>(component, *copy);
        CopyIf<engine::LineRenderer>(component, *copy);
    }
    // Adopting in the original's order lets ShowColliders pair the children by index.
    for (const auto& child : original.Children()) {
        copy->AdoptChild(CopyDrawing(*child));
    }
    return copy;
}

bool Draws(const engine::Node& root) {
    std::vector<engine::Component*> found;
    root.GetComponentsInChildren(found, true);
    return std::any_of(found.begin(), found.end(), [](const engine::Component* c) {
        return dynamic_cast<const engine::MeshRenderer*>(c) != nullptr ||
               dynamic_cast<const engine::ParticleSystem*>(c) != nullptr ||
               dynamic_cast<const engine::LineRenderer*>(c) != nullptr;
    });
}

engine::Node& AddBox(engine::Node& parent, const char* name, const glm::vec3& center, const glm::vec3& size,
                     const engine::Color& color) {
    engine::Node& box = parent.CreateChild(name);
    // Centre and size are in the parent's space, so the box follows the turn and scale of the node
    // it hangs on.
    box.SetLocalPosition(center);
    box.SetLocalScale(size);
    engine::MeshRenderer& renderer = box.AddComponent<engine::MeshRenderer>();
    renderer.color = color;
    renderer.castShadows = false;
    return box;
}

// The copy mirrors the original node for node, so the two trees are walked side by side.
void ShowColliders(const engine::Node& original, engine::Node& copy) {
    for (const engine::BoxCollider* collider : original.GetComponents<engine::BoxCollider>()) {
        AddBox(copy, "ColliderStandIn", collider->center, collider->size, kColliderColor);
    }
    // The count comes from the original: the copy may by now have extra children, the boxes just
    // added, which have no partner.
    for (std::size_t i = 0; i < original.ChildCount(); ++i) {
        ShowColliders(original.Child(i), copy.Child(i));
    }
}

template <class T>
std::vector<T*> AllOf(const engine::Node& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    return found;
}

}  // namespace

GalleryCopy::Copy GalleryCopy::Of(const engine::Node& original) {
    Copy copy{CopyDrawing(original), false};
    if (Draws(*copy.root)) {
        return copy;
    }
    copy.standIns = true;
    ShowColliders(original, *copy.root);
    if (!Draws(*copy.root)) {
        // Raised by half its height, to 0.15 for a size of 0.3, the marker stands on the root's
        // origin instead of being centred on it.
        AddBox(*copy.root, "StandIn", {0.0f, kMarkerSize * 0.5f, 0.0f}, glm::vec3(kMarkerSize), kMarkerColor);
    }
    return copy;
}

bool GalleryCopy::HasEffects(const engine::Node& root) {
    return !AllOf<engine::ParticleSystem>(root).empty() || !AllOf<engine::LineRenderer>(root).empty();
}

GalleryCopy::Bounds GalleryCopy::MeshBounds(const engine::Node& root) {
    std::vector<glm::vec3> corners;
    for (const engine::MeshRenderer* renderer : AllOf<engine::MeshRenderer>(root)) {
        // World matrices include the pose of the root and of any parent, so clear those first to
        // get bounds in the model's own space.
        const glm::mat4& model = renderer->GetNode().LocalToWorld();
        const glm::vec3 half = HalfExtent(renderer->mesh);
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner choose the signs of x, y and z: corner 5 (binary 101) is
            // (+, -, +).
            const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                                 (corner & 4) ? 1.0f : -1.0f);
            corners.emplace_back(model * glm::vec4(half * sign, 1.0f));
        }
    }
    Bounds bounds;
    if (corners.empty()) {
        return bounds;
    }
    bounds.empty = false;
    bounds.min = bounds.max = corners.front();
    for (const glm::vec3& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    // Box corners overstate round parts a little; a model only needs to clear its neighbours.
    const glm::vec3 center = bounds.Center();
    for (const glm::vec3& corner : corners) {
        // Height is left out because the model turns about up: a box 3 wide and 4 deep gets a
        // radius of 2.5, half its diagonal.
        bounds.turningRadius =
            std::max(bounds.turningRadius, glm::length(glm::vec2(corner.x - center.x, corner.z - center.z)));
    }
    return bounds;
}

// Multiplies in place, so repeated calls compound: a factor of 3 applied twice makes 9. Lifetimes
// are untouched, which keeps the effect's timing.
void GalleryCopy::MagnifyEffects(engine::Node& root, float factor) {
    for (engine::ParticleSystem* system : AllOf<engine::ParticleSystem>(root)) {
        system->startSpeed *= factor;
        system->startSize *= factor;
        system->shapeRadius *= factor;
        // Distances fallen grow with the acceleration, so gravity scales like the speeds.
        system->gravityModifier *= factor;
    }
    for (engine::LineRenderer* line : AllOf<engine::LineRenderer>(root)) {
        line->startWidth *= factor;
        line->endWidth *= factor;
    }
}

namespace {

// Size changes linearly with age: a larger start size of 0.4 and an endSizeScale of 2 give 0.6 at
// a share of 0.5.
float SizeAt(const engine::ParticleSystem& system, float share) {
    return std::max(system.startSize.x, system.startSize.y) * (1.0f + (system.endSizeScale - 1.0f) * share);
}

}  // namespace

// Adds radius, flight, fall and half a particle as if they pointed the same way. At a share of
// 0.4, a lifetime of 1, speed 5, radius 0.1 and a constant size of 0.2 without gravity give 0.1 +
// 2 + 0.1 = 2.2. Node positions and scales play no part, and without particle systems the result
// is 0.
float GalleryCopy::EffectReach(const engine::Node& root, float share) {
    float reach = 0.0f;
    for (const engine::ParticleSystem* system : AllOf<engine::ParticleSystem>(root)) {
        const float age = std::max(system->startLifetime.x, system->startLifetime.y) * share;
        const float speed = std::max(std::abs(system->startSpeed.x), std::abs(system->startSpeed.y));
        const float fall =
            0.5f * engine::ParticleSystem::kGravity * std::abs(system->gravityModifier) * age * age;
        reach = std::max(reach, system->shapeRadius + speed * age + fall + SizeAt(*system, share) * 0.5f);
    }
    return reach;
}

float GalleryCopy::EffectParticleSize(const engine::Node& root, float share) {
    float size = 0.0f;
    for (const engine::ParticleSystem* system : AllOf<engine::ParticleSystem>(root)) {
        size = std::max(size, SizeAt(*system, share));
    }
    return size;
}

float GalleryCopy::EffectLifetime(const engine::Node& root) {
    float lifetime = 0.0f;
    for (const engine::ParticleSystem* system : AllOf<engine::ParticleSystem>(root)) {
        // With bursts alone the duration does not count: bursts at 0 and 0.2 and a particle
        // lifetime of 0.5 give 0.7.
        float lastEmission = system->emissionRate > 0.0f ? system->duration : 0.0f;
        for (const engine::ParticleSystem::Burst& burst : system->bursts) {
            lastEmission = std::max(lastEmission, burst.time);
        }
        lifetime =
            std::max(lifetime, lastEmission + std::max(system->startLifetime.x, system->startLifetime.y));
    }
    return lifetime;
}

// Replaces a line's points with two on its node's z axis, centred: a length of 2 runs from -1 to
// 1. In local space the line turns with its node.
void GalleryCopy::LayLines(engine::Node& root, float length) {
    for (engine::LineRenderer* line : AllOf<engine::LineRenderer>(root)) {
        line->useWorldSpace = false;
        line->positions = {{0.0f, 0.0f, -length * 0.5f}, {0.0f, 0.0f, length * 0.5f}};
    }
}

}  // namespace app
