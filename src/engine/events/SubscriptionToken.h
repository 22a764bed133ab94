#pragma once

#include <cstdint>

namespace engine {

// Names one subscription to one event. Tokens are unique across the process, so a token handed to
// the wrong event matches nothing there instead of removing a stranger's handler. The default token
// names nothing.
class SubscriptionToken {
public:
    SubscriptionToken() = default;
    static SubscriptionToken Next();

    std::uint64_t Id() const { return _id; }
    bool IsValid() const { return _id != 0; }
    explicit operator bool() const { return IsValid(); }
    friend bool operator==(const SubscriptionToken&, const SubscriptionToken&) = default;

private:
    explicit SubscriptionToken(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

}  // namespace engine
