#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Loom::Inject {

class IServiceLocator;

// One marked field or property of a type: the key of its marker, and how to resolve the member's type
// under a key and store the result into an object of that type (given as a pointer to exactly that type).
struct InjectMember {
    using Assigner = std::function<void(IServiceLocator& locator, void* object, std::string_view key)>;

    std::string Key;
    Assigner Assign;
};

}  // namespace Loom::Inject
