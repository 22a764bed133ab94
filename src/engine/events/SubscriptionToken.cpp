#include "engine/events/SubscriptionToken.h"

namespace engine {

SubscriptionToken SubscriptionToken::Next() {
    // Everything runs on the main thread, so a plain counter is enough.
    static std::uint64_t last = 0;
    return SubscriptionToken(++last);
}

}  // namespace engine
