#pragma once

#include <glm/glm.hpp>
#include <memory>

class btCollisionShape;

namespace engine {

// A collider's solid in its own frame (the node's world pose moved to the collider's centre), in
// world units: the node's scale is already applied. Rays are intersected here exactly rather than
// by the physics library's iterative convex casts, so distances and normals are precise and the
// rule for a ray that starts inside is ours.
class ColliderShape {
public:
    enum class Kind { Box, Sphere, Capsule };

    static ColliderShape Box(const glm::vec3& halfExtents);
    static ColliderShape Sphere(float radius);
    // A segment of half length `halfSegment` along `axis` (0 x, 1 y, 2 z), swept by a sphere.
    static ColliderShape Capsule(float radius, float halfSegment, int axis);

    Kind GetKind() const { return _kind; }
    bool Contains(const glm::vec3& point) const;
    // Where the ray origin + t · direction (unit length) first enters the solid for t in
    // [0, maxDistance], with the outward normal there. An origin inside gives no hit.
    bool Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                   glm::vec3& normal) const;
    // The same solid for the dynamics world.
    std::unique_ptr<btCollisionShape> MakeBulletShape() const;

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;

private:
    bool IntersectBox(const glm::vec3& origin, const glm::vec3& direction, float& distance, glm::vec3& normal) const;
    bool IntersectCapsule(const glm::vec3& origin, const glm::vec3& direction, float& distance,
                          glm::vec3& normal) const;
    glm::vec3 SegmentEnd(float sign) const;

    Kind _kind = Kind::Box;
    glm::vec3 _halfExtents{0.5f};
    float _radius = 0.5f;
    float _halfSegment = 0.0f;
    int _axis = 1;
};

}  // namespace engine
