#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// One-shot callbacks kept in a std::function slot: "call me back once when you are done".
class OneShot {
public:
    // Empties the slot before calling, so the callback may arm the slot again (with itself or a new
    // callback) and a second RunOnce does not repeat the old one. Returns whether anything ran.
    template <class... Args>
    static bool RunOnce(std::function<void(Args...)>& slot, std::type_identity_t<Args>... args) {
        if (!slot) {
            return false;
        }
        std::function<void(Args...)> callback = std::move(slot);
        slot = nullptr;
        callback(args...);
        return true;
    }
};

}  // namespace engine
