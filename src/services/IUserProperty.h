#pragma once

#include <string_view>

namespace Tarnwick {

// An adapter that receives user properties.
class IUserProperty {
public:
    virtual ~IUserProperty() = default;

    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
};

}  // namespace Tarnwick
