#pragma once

#include <cstdint>
#include <string>

#include "services/AdapterId.h"

namespace Tarnwick {

// An analytics back-end the facade fans events out to; it may also be a tracker, a currency
// tracker and a user-property target.
class IAdapter {
public:
    virtual ~IAdapter() = default;

    virtual AdapterId Id() const = 0;
    virtual bool IsReady() const = 0;
    virtual std::int64_t SessionId() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace Tarnwick
