#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/events/HandlerList.h"
#include "engine/events/Subscription.h"
#include "engine/events/SubscriptionToken.h"

namespace engine {

// A multicast event with explicit unsubscription. Handlers may subscribe, unsubscribe (themselves
// or others), clear the event or raise it again while it is being raised; the rules are on
// HandlerList: a handler added during a raise is not called by that raise, one removed during a
// raise is not called afterwards in it. Even destroying the event from a handler is safe: the raise
// in progress finishes with the handlers it still has. A raise allocates nothing.
//
// A copy starts with no handlers: subscribers chose the original, not the copy (components copied
// from templates are new objects).
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _handlers(std::make_shared<HandlerList<Handler>>()) {}
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) = delete;

    // An empty handler is not subscribed and gets the invalid token.
    SubscriptionToken Subscribe(Handler handler) { return _handlers->Add(std::move(handler)); }
    // The handler stays subscribed for as long as the returned object lives.
    [[nodiscard]] Subscription SubscribeScoped(Handler handler) {
        return Subscription(_handlers, Subscribe(std::move(handler)));
    }
    bool Unsubscribe(SubscriptionToken token) { return _handlers->Unsubscribe(token); }
    void Clear() { _handlers->Clear(); }
    std::size_t Count() const { return _handlers->Count(); }

    void Raise(Args... args) {
        const std::shared_ptr<HandlerList<Handler>> keepAlive = _handlers;
        keepAlive->Raise([&](const Handler& handler) { handler(args...); });
    }

private:
    std::shared_ptr<HandlerList<Handler>> _handlers;
};

}  // namespace engine
