#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every handle to it; the object clears it when it is released, so a
// handle can tell that its object is gone instead of dangling.
struct ObjectAnchor {
    Object* object = nullptr;
};

// Base of everything that lives in a scene and can be referred to by handle: nodes and components.
class Object {
public:
    Object() : _anchor(std::make_shared<ObjectAnchor>(ObjectAnchor{this})) {}
    // A copy is a new object with its own identity (templates are copied this way).
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _anchor->object = nullptr; }

    const std::shared_ptr<ObjectAnchor>& Anchor() const { return _anchor; }

    // Destruction is deferred to the end of the frame; until then the object still works.
    bool IsDestroyRequested() const { return _destroyRequested; }

protected:
    void MarkDestroyRequested() { _destroyRequested = true; }

private:
    friend class Node;

    std::shared_ptr<ObjectAnchor> _anchor;
    bool _destroyRequested = false;
};

}  // namespace engine
