#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/events/HandlerSet.h"

namespace engine {

// An Event whose handlers answer: Raise returns the last handler's answer (the way a chain of
// handlers where the latest subscriber has the final say is usually meant), Collect every answer in
// subscription order. The re-entrancy rules and the copy rule are those of Event.
template <class R, class... Args>
class ResultEvent : public HandlerSet<std::function<R(Args...)>> {
    static_assert(!std::is_void_v<R>, "an event without results is an Event");

public:
    using Handler = std::function<R(Args...)>;

    // Every handler runs; the answer of the last one, or nothing when no handler ran.
    std::optional<R> Raise(Args... args) {
        std::optional<R> last;
        this->RaiseEach([&](const Handler& handler) { last = handler(args...); });
        return last;
    }

    // Appends every handler's answer to `results`, in subscription order.
    void Collect(std::vector<R>& results, Args... args) {
        this->RaiseEach([&](const Handler& handler) { results.push_back(handler(args...)); });
    }
};

}  // namespace engine
