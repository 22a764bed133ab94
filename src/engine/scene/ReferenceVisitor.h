#pragma once

#include <unordered_map>

#include "engine/scene/Handle.h"

namespace engine {

// Walks the handles a component holds, so that a template copy can point them into the copy.
class ReferenceVisitor {
public:
    explicit ReferenceVisitor(const std::unordered_map<const Object*, Object*>& remap) : _remap(remap) {}

    template <class T>
    void Visit(Handle<T>& handle) {
        if (Object* replacement = Lookup(handle.Get())) {
            handle = Handle<T>(static_cast<T*>(replacement));
        }
    }

private:
    Object* Lookup(const Object* original) const {
        auto found = _remap.find(original);
        return found == _remap.end() ? nullptr : found->second;
    }

    const std::unordered_map<const Object*, Object*>& _remap;
};

}  // namespace engine
