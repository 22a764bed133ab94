#pragma once

#include <memory>

#include "engine/events/ISubscriptionSource.h"
#include "engine/events/SubscriptionToken.h"

namespace engine {

// Owns one subscription and ends it when destroyed or reassigned. It may outlive its event: it
// then has nothing left to do.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<ISubscriptionSource> source, SubscriptionToken token);
    // A copy owns nothing: components copied from a template subscribe for themselves.
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Unsubscribe(); }

    // Ends the subscription now; harmless when it has already ended.
    void Unsubscribe();
    // Keeps the handler subscribed and stops owning it; the token can still end it.
    SubscriptionToken Release();
    SubscriptionToken Token() const { return _token; }

private:
    std::weak_ptr<ISubscriptionSource> _source;
    SubscriptionToken _token;
};

}  // namespace engine
