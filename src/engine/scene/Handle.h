#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

// A reference to a scene object that knows whether the object still exists. It converts to false
// once the object has been released (at the end of the frame in which it was destroyed).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object != nullptr) {
            _anchor = static_cast<const Object*>(object)->Anchor();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const {
        if (!_anchor || _anchor->object == nullptr) {
            return nullptr;
        }
        return static_cast<T*>(_anchor->object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { _anchor.reset(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::shared_ptr<ObjectAnchor> _anchor;
};

}  // namespace engine
