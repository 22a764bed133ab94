#pragma once

#include <functional>

#include "engine/events/HandlerSet.h"

namespace engine {

// A multicast event with explicit unsubscription. Handlers may subscribe, unsubscribe (themselves
// or others), clear the event or raise it again while it is being raised; the rules are on
// HandlerList: a handler added during a raise is not called by that raise, one removed during a
// raise is not called afterwards in it. Even destroying the event from a handler is safe: the raise
// in progress finishes with the handlers it still has. A raise allocates nothing.
// A copy starts with no handlers (see HandlerSet).
template <class... Args>
class Event : public HandlerSet<std::function<void(Args...)>> {
public:
    using Handler = std::function<void(Args...)>;

    void Raise(Args... args) {
        this->RaiseEach([&](const Handler& handler) { handler(args...); });
    }
};

}  // namespace engine
