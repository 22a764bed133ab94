#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/events/HandlerList.h"
#include "engine/events/Subscription.h"
#include "engine/events/SubscriptionToken.h"

namespace engine {

// An Event whose handlers answer: Raise returns the last handler's answer (the way a chain of
// handlers where the latest subscriber has the final say is usually meant), Collect every answer in
// subscription order. The re-entrancy rules and the copy rule are those of Event.
template <class R, class... Args>
class ResultEvent {
    static_assert(!std::is_void_v<R>, "an event without results is an Event");

public:
    using Handler = std::function<R(Args...)>;

    ResultEvent() : _handlers(std::make_shared<HandlerList<Handler>>()) {}
    ResultEvent(const ResultEvent&) : ResultEvent() {}
    ResultEvent& operator=(const ResultEvent&) = delete;

    SubscriptionToken Subscribe(Handler handler) { return _handlers->Add(std::move(handler)); }
    [[nodiscard]] Subscription SubscribeScoped(Handler handler) {
        return Subscription(_handlers, Subscribe(std::move(handler)));
    }
    bool Unsubscribe(SubscriptionToken token) { return _handlers->Unsubscribe(token); }
    void Clear() { _handlers->Clear(); }
    std::size_t Count() const { return _handlers->Count(); }

    // Every handler runs; the answer of the last one, or nothing when no handler ran.
    std::optional<R> Raise(Args... args) {
        std::optional<R> last;
        const std::shared_ptr<HandlerList<Handler>> keepAlive = _handlers;
        keepAlive->Raise([&](const Handler& handler) { last = handler(args...); });
        return last;
    }

    // Appends every handler's answer to `results`, in subscription order.
    void Collect(std::vector<R>& results, Args... args) {
        const std::shared_ptr<HandlerList<Handler>> keepAlive = _handlers;
        keepAlive->Raise([&](const Handler& handler) { results.push_back(handler(args...)); });
    }

private:
    std::shared_ptr<HandlerList<Handler>> _handlers;
};

}  // namespace engine
