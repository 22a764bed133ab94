#pragma once

#include <string_view>

namespace engine {

// What a component implements to hear its animator's clip events. C++ has no reflection, so a
// clip's event names a method ("RaiseAttackEvent") and the receiver dispatches on the name:
//
//     void OnAnimationEvent(std::string_view name) override {
//         if (name == "RaiseAttackEvent") { RaiseAttackEvent(); }
//     }
//
// Every component on the animator's own node that implements this hears every event, in the
// order the components were added; names it does not know it ignores.
class IAnimationEventReceiver {
public:
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    ~IAnimationEventReceiver() = default;
};

}  // namespace engine
