#pragma once

#include <memory>

#include "framework/inject/InjectDeclaration.h"
#include "framework/inject/TypeDescriptor.h"

namespace Loom::Inject {

// Fills the marked members of an object from the services it knows.
class IInjector {
public:
    virtual ~IInjector() = default;

    // The object must point to an object of exactly the given type.
    virtual void Inject(const TypeDescriptor& type, void* object) = 0;

    // Uses the static type T, not the object's run-time type: members a derived class declares are
    // left alone when it is injected through a base reference.
    template <class T>
    void Inject(T& object) {
        Inject(TypeOf<T>(), static_cast<void*>(std::addressof(object)));
    }
};

}  // namespace Loom::Inject
