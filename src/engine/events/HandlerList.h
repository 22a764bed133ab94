#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/events/ISubscriptionSource.h"
#include "engine/events/SubscriptionToken.h"

namespace engine {

// The handlers of one event and the rules that keep a raise safe while handlers change the list:
// - a handler subscribed during a raise is not called by that raise (nor by the raises it is
//   nested in), only by later ones;
// - a handler unsubscribed during a raise, by itself or by another handler, is not called again
//   by that raise or any raise it is nested in;
// - handlers run in the order they subscribed.
// Removed handlers are only marked during a raise and swept when the outermost raise ends, so a
// running handler is never destroyed under its own feet. Each handler lives in its own slot that
// never moves, so subscribing during a raise cannot move a running handler either.
template <class Function>
class HandlerList final : public ISubscriptionSource {
public:
    SubscriptionToken Add(Function handler) {
        if (!handler) {
            return {};
        }
        const SubscriptionToken token = SubscriptionToken::Next();
        _slots.push_back(std::make_unique<Slot>(Slot{token, std::move(handler), true}));
        ++_liveCount;
        return token;
    }

    bool Unsubscribe(SubscriptionToken token) override {
        if (!token) {
            return false;
        }
        for (auto& slot : _slots) {
            if (slot->live && slot->token == token) {
                Retire(*slot);
                SweepUnlessRaising();
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (auto& slot : _slots) {
            if (slot->live) {
                Retire(*slot);
            }
        }
        SweepUnlessRaising();
    }

    std::size_t Count() const { return _liveCount; }

    // Calls `call(handler)` for every handler subscribed when the raise began and still subscribed.
    template <class Call>
    void Raise(Call&& call) {
        RaiseScope scope(*this);
        const std::size_t subscribedAtStart = _slots.size();
        for (std::size_t i = 0; i < subscribedAtStart; ++i) {
            Slot& slot = *_slots[i];
            if (slot.live) {
                call(slot.handler);
            }
        }
    }

private:
    struct Slot {
        SubscriptionToken token;
        Function handler;
        bool live = true;
    };

    // Keeps the depth right even if a handler throws.
    class RaiseScope {
    public:
        explicit RaiseScope(HandlerList& list) : _list(list) { ++_list._raiseDepth; }
        ~RaiseScope() {
            if (--_list._raiseDepth == 0) {
                _list.Sweep();
            }
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        HandlerList& _list;
    };

    void Retire(Slot& slot) {
        slot.live = false;
        --_liveCount;
        _hasRetired = true;
    }

    void SweepUnlessRaising() {
        if (_raiseDepth == 0) {
            Sweep();
        }
    }

    void Sweep() {
        if (!_hasRetired) {
            return;
        }
        _hasRetired = false;
        // The retired handlers are destroyed only once the list is whole again: a captured object's
        // destructor may well unsubscribe from this very event.
        std::vector<std::unique_ptr<Slot>> retired;
        for (auto& slot : _slots) {
            if (!slot->live) {
                retired.push_back(std::move(slot));
            }
        }
        std::erase(_slots, nullptr);
    }

    std::vector<std::unique_ptr<Slot>> _slots;
    std::size_t _liveCount = 0;
    int _raiseDepth = 0;
    bool _hasRetired = false;
};

}  // namespace engine
