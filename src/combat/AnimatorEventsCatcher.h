#pragma once

#include <string_view>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Tarnwick {

// Added at run time next to a zombie's animator: the attack clips call "RaiseAttackEvent" at the
// moment of the blow, and the zombie hears it here.
class AnimatorEventsCatcher : public engine::Component, public engine::IAnimationEventReceiver {
public:
    engine::Event<> OnAttacked;

    void RaiseAttackEvent() { OnAttacked.Raise(); }
    void OnAnimationEvent(std::string_view name) override {
        if (name == "RaiseAttackEvent") {
            RaiseAttackEvent();
        }
    }
};

}  // namespace Tarnwick
