#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/ISubscriptionSource.h"
#include "engine/events/Subscription.h"
#include "engine/events/SubscriptionToken.h"

namespace engine {

// Named functions that subsystems register for automation (conditions, state dump sections). A
// registration lasts as long as the Subscription it returns, so a component that registers in
// Awake and keeps the subscription as a member is unregistered when it is released, and nothing
// calls into a dead object. The registry may die first: the subscription then has nothing to do.
template <class Function>
class NamedRegistry {
public:
    NamedRegistry() : _entries(std::make_shared<Entries>()) {}
    NamedRegistry(const NamedRegistry&) = delete;
    NamedRegistry& operator=(const NamedRegistry&) = delete;

    [[nodiscard]] Subscription Add(std::string name, Function function) {
        const SubscriptionToken token = SubscriptionToken::Next();
        _entries->list.push_back({token, std::move(name), std::move(function)});
        return Subscription(_entries, token);
    }

    // Calls `visit(name, function)` in registration order. By index, so a function that
    // registers more entries does not invalidate the walk.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t i = 0; i < _entries->list.size(); ++i) {
            const Entry& entry = _entries->list[i];
            visit(entry.name, entry.function);
        }
    }

    bool Contains(std::string_view name) const {
        for (const Entry& entry : _entries->list) {
            if (entry.name == name) {
                return true;
            }
        }
        return false;
    }

private:
    struct Entry {
        SubscriptionToken token;
        std::string name;
        Function function;
    };
    struct Entries final : ISubscriptionSource {
        std::vector<Entry> list;
        bool Unsubscribe(SubscriptionToken token) override {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->token == token) {
                    list.erase(it);
                    return true;
                }
            }
            return false;
        }
    };

    std::shared_ptr<Entries> _entries;
};

}  // namespace engine
