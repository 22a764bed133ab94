#pragma once

#include <memory>
#include <vector>

#include "framework/inject/InjectMember.h"

namespace Loom::Inject {

// How the container produces instances of one implementation type.
struct TypeData {
    using Factory = std::shared_ptr<void> (*)();

    // The shared instance of a singleton. A ready instance handed to the container is held without
    // ownership (a scene component belongs to its node); one the container created is owned by it.
    std::shared_ptr<void> Instance;
    std::vector<InjectMember> Properties;
    std::vector<InjectMember> Fields;
    bool IsSingleton = false;
    // Default-constructs an instance; null when the type has no default constructor.
    Factory Create = nullptr;
};

}  // namespace Loom::Inject
