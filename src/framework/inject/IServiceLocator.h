#pragma once

#include <string_view>

#include "framework/inject/InjectDeclaration.h"
#include "framework/inject/TypeDescriptor.h"

namespace Loom::Inject {

// Hands out the registered instance of a service type under a key ("" when none is given).
class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    // Returns a pointer to the service type (not the implementation), typed as void*. Fails with
    // InjectError when the type or the key is not registered.
    virtual void* Resolve(const TypeDescriptor& type, std::string_view key) = 0;

    // The pointer is never null and is owned by the container or, for a ready instance, by whoever
    // registered it; it stays valid as long as both the container and that owner live.
    template <class T>
    T* Resolve(std::string_view key = {}) {
        return static_cast<T*>(Resolve(TypeOf<T>(), key));
    }
};

}  // namespace Loom::Inject
