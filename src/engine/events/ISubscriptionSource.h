#pragma once

#include "engine/events/SubscriptionToken.h"

namespace engine {

// What a scoped Subscription needs from the event it came from, whatever the handlers' signature.
class ISubscriptionSource {
public:
    virtual ~ISubscriptionSource() = default;
    // Returns whether the token named a handler that was still subscribed.
    virtual bool Unsubscribe(SubscriptionToken token) = 0;
};

}  // namespace engine
