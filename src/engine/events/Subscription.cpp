/*
 * Moves a subscription between owners and ends it, holding its source weakly so that outliving the
 * event is harmless.
 */
#include "engine/events/Subscription.h"

#include <utility>

namespace engine {

Subscription::Subscription(std::weak_ptr<ISubscriptionSource> source, SubscriptionToken token)
    : _source(std::move(source)), _token(token) {}

Subscription::Subscription(Subscription&& other) noexcept
    : _source(std::move(other._source)), _token(std::exchange(other._token, {})) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The handler held so far must go first, or its token would be lost.
        Unsubscribe();
        _source = std::move(other._source);
        _token = std::exchange(other._token, {});
    }
    return *this;
}

void Subscription::Unsubscribe() {
    if (auto source = _source.lock()) {
        source->Unsubscribe(_token);
    }
    _source.reset();
    _token = {};
}

// Gives up ownership without unsubscribing; the caller gets the token.
SubscriptionToken Subscription::Release() {
    _source.reset();
    return std::exchange(_token, {});
}

}  // namespace engine
