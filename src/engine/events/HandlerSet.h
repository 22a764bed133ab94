#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/events/HandlerList.h"
#include "engine/events/Subscription.h"
#include "engine/events/SubscriptionToken.h"

namespace engine {

// The subscription side shared by Event and ResultEvent: subscribe, unsubscribe, clear, count, and
// a raise that keeps the handler list alive even if a handler destroys the event.
//
// A copy starts with no handlers: subscribers chose the original, not the copy (components copied
// from templates are new objects).
template <class Handler>
class HandlerSet {
public:
    HandlerSet() : _handlers(std::make_shared<HandlerList<Handler>>()) {}
    HandlerSet(const HandlerSet&) : HandlerSet() {}
    HandlerSet& operator=(const HandlerSet&) = delete;

    // An empty handler is not subscribed and gets the invalid token.
    SubscriptionToken Subscribe(Handler handler) { return _handlers->Add(std::move(handler)); }
    // The handler stays subscribed for as long as the returned object lives.
    [[nodiscard]] Subscription SubscribeScoped(Handler handler) {
        return Subscription(_handlers, Subscribe(std::move(handler)));
    }
    bool Unsubscribe(SubscriptionToken token) { return _handlers->Unsubscribe(token); }
    void Clear() { _handlers->Clear(); }
    std::size_t Count() const { return _handlers->Count(); }

protected:
    template <class Call>
    void RaiseEach(Call&& call) {
        const std::shared_ptr<HandlerList<Handler>> keepAlive = _handlers;
        keepAlive->Raise(std::forward<Call>(call));
    }

private:
    std::shared_ptr<HandlerList<Handler>> _handlers;
};

}  // namespace engine
