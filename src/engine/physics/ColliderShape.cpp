/*
 * Builds box, sphere and capsule solids centred on the origin, tests points and rays against them,
 * and makes the matching library shape. The factories remove negative sizes, so the tests can rely
 * on that. A ray is first refused if it starts inside, then goes to the test for its kind, and the
 * distance limit comes last. The tests per kind therefore treat the ray as endless, and the
 * outputs mean something only when the result is true.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The library keeps a margin inside its box corners; thin boxes (walls, plates) need a smaller one.
constexpr float kBoxMargin = 0.04f;
// Boxes compare this with one direction component, capsules with a squared length, where it
// amounts to about 1e-6 across the axis.
constexpr float kParallel = 1e-12f;

// The smaller root t >= 0 of |origin + t·direction - centre|² = r² along a unit direction.
bool IntersectSphereAt(const glm::vec3& centre, float radius, const glm::vec3& origin, const glm::vec3& direction,
                       float& distance) {
    const glm::vec3 offset = origin - centre;
    const float b = glm::dot(offset, direction);
    const float c = glm::dot(offset, offset) - radius * radius;
    // The quadratic's leading term is 1 for a unit direction, and b is half the usual middle term,
    // so no factors of 2 or 4 appear.
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) {
        return false;
    }
    const float t = -b - std::sqrt(discriminant);
    // The smaller root is negative when the sphere is behind the origin or around it; neither has
    // an entry ahead.
    if (t < 0.0f) {
        return false;
    }
    distance = t;
    return true;
}

}  // namespace

ColliderShape ColliderShape::Box(const glm::vec3& halfExtents) {
    ColliderShape shape;
    shape._kind = Kind::Box;
    shape._halfExtents = glm::abs(halfExtents);
    return shape;
}

ColliderShape ColliderShape::Sphere(float radius) {
    ColliderShape shape;
    shape._kind = Kind::Sphere;
    shape._radius = std::abs(radius);
    return shape;
}

ColliderShape ColliderShape::Capsule(float radius, float halfSegment, int axis) {
    ColliderShape shape;
    shape._kind = Kind::Capsule;
    shape._radius = std::abs(radius);
    // Negative when the height is below twice the radius: height 0.6 with radius 0.5 gives -0.2,
    // and zero leaves a sphere.
    shape._halfSegment = std::max(0.0f, halfSegment);
    shape._axis = std::clamp(axis, 0, 2);
    return shape;
}

glm::vec3 ColliderShape::SegmentEnd(float sign) const {
    glm::vec3 end(0.0f);
    end[_axis] = sign * _halfSegment;
    return end;
}

bool ColliderShape::Contains(const glm::vec3& point) const {
    switch (_kind) {
        case Kind::Box:
            // Strict, so a point on the surface counts as outside and a ray going in from there
            // hits at distance 0.
            return std::abs(point.x) < _halfExtents.x && std::abs(point.y) < _halfExtents.y &&
                   std::abs(point.z) < _halfExtents.z;
        case Kind::Sphere:
            return glm::dot(point, point) < _radius * _radius;
        case Kind::Capsule: {
            glm::vec3 nearest(0.0f);
            // The closest point of the segment; beyond an end it stays at that end, which rounds
            // the caps.
            nearest[_axis] = std::clamp(point[_axis], -_halfSegment, _halfSegment);
            const glm::vec3 offset = point - nearest;
            return glm::dot(offset, offset) < _radius * _radius;
        }
    }
    return false;
}

bool ColliderShape::Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                              float& distance, glm::vec3& normal) const {
    if (Contains(origin)) {
        return false;
    }
    bool hit = false;
    switch (_kind) {
        case Kind::Box:
            hit = IntersectBox(origin, direction, distance, normal);
            break;
        case Kind::Sphere:
            hit = IntersectSphereAt(glm::vec3(0.0f), _radius, origin, direction, distance);
            if (hit) {
                normal = glm::normalize(origin + direction * distance);
            }
            break;
        case Kind::Capsule:
            hit = IntersectCapsule(origin, direction, distance, normal);
            break;
    }
    return hit && distance <= maxDistance;
}

// Slabs: the ray is inside the box between the latest entry into a slab and the earliest exit.
bool ColliderShape::IntersectBox(const glm::vec3& origin, const glm::vec3& direction, float& distance,
                                 glm::vec3& normal) const {
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < kParallel) {
            // The ray runs parallel to these two faces: outside them it can never enter, between
            // them the axis sets no limit.
            if (std::abs(origin[axis]) > _halfExtents[axis]) {
                return false;
            }
            continue;
        }
        const float inverse = 1.0f / direction[axis];
        float near = (-_halfExtents[axis] - origin[axis]) * inverse;
        float far = (_halfExtents[axis] - origin[axis]) * inverse;
        if (near > far) {
            std::swap(near, far);
        }
        // Strict, so a ray meeting an edge or corner takes its normal from the lowest axis.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        exit = std::min(exit, far);
    }
    // With half extents 1, a ray from x = -3 along +x enters at 2 and leaves at 4, so it hits at
    // 2. Entry after exit means it passes beside the box, a negative entry that the box is behind.
    if (enterAxis < 0 || enter > exit || enter < 0.0f) {
        return false;
    }
    distance = enter;
    normal = glm::vec3(0.0f);
    normal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

// The side of the swept segment (an infinite cylinder cut to the segment), then the two end caps;
// the nearest of them.
bool ColliderShape::IntersectCapsule(const glm::vec3& origin, const glm::vec3& direction, float& distance,
                                     glm::vec3& normal) const {
    bool hit = false;
    float best = std::numeric_limits<float>::infinity();
    glm::vec3 across = origin;
    glm::vec3 acrossDirection = direction;
    // Without the axis component the cylinder is a circle and the side becomes a flat problem.
    across[_axis] = 0.0f;
    acrossDirection[_axis] = 0.0f;
    const float a = glm::dot(acrossDirection, acrossDirection);
    // A ray along the axis can only meet the caps, and dividing by a would blow up.
    if (a > kParallel) {
        const float b = glm::dot(across, acrossDirection);
        const float c = glm::dot(across, across) - _radius * _radius;
        const float discriminant = b * b - a * c;
        if (discriminant >= 0.0f) {
            const float t = (-b - std::sqrt(discriminant)) / a;
            const float along = origin[_axis] + t * direction[_axis];
            // Past the segment's ends the cylinder is not part of the solid; the caps decide
            // there.
            if (t >= 0.0f && std::abs(along) <= _halfSegment) {
                best = t;
                hit = true;
                normal = glm::normalize(across + acrossDirection * t);
            }
        }
    }
    for (float sign : {-1.0f, 1.0f}) {
        const glm::vec3 end = SegmentEnd(sign);
        float t = 0.0f;
        // The half of each sphere inside the capsule never wins, as the ray meets the outer
        // surface first. From y = 3 straight down onto radius 0.5 and half segment 0.5 about Y,
        // the lower sphere gives 3, the upper one 2.
        if (IntersectSphereAt(end, _radius, origin, direction, t) && t < best) {
            best = t;
            hit = true;
            normal = glm::normalize(origin + direction * t - end);
        }
    }
    distance = best;
    return hit;
}

std::unique_ptr<btCollisionShape> ColliderShape::MakeBulletShape() const {
    switch (_kind) {
        case Kind::Box: {
            auto box = std::make_unique<btBoxShape>(btVector3(_halfExtents.x, _halfExtents.y, _halfExtents.z));
            const float smallest = std::min({_halfExtents.x, _halfExtents.y, _halfExtents.z});
            // Half the thinnest extent at most: a wall of half thickness 0.05 gets 0.025, a unit
            // cube keeps 0.04.
            box->setMargin(std::min(kBoxMargin, smallest * 0.5f));
            return box;
        }
        case Kind::Sphere:
            return std::make_unique<btSphereShape>(_radius);
        case Kind::Capsule:
            if (_axis == 0) {
                // The library's capsule height excludes the caps, hence twice the half segment;
                // its plain capsule runs along Y.
                return std::make_unique<btCapsuleShapeX>(_radius, 2.0f * _halfSegment);
            }
            if (_axis == 2) {
                return std::make_unique<btCapsuleShapeZ>(_radius, 2.0f * _halfSegment);
            }
            return std::make_unique<btCapsuleShape>(_radius, 2.0f * _halfSegment);
    }
    return nullptr;
}

}  // namespace engine
