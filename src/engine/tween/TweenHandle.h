#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
class Tween;

// Steers one tween. The settings chain: runner.Value(...).SetDelay(0.1f).SetEase(Ease::OutBack).
// A handle never keeps its tween alive; once the tween has ended (completed, cancelled, target gone)
// every call does nothing, so a kept handle may be cancelled at any time. An empty handle is inert.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : _tween(std::move(tween)) {}

    // Settings take effect from the next step; set them before the first Advance.
    TweenHandle SetDelay(float seconds);
    TweenHandle SetEase(Ease ease);
    // The progress 0..1 is mapped through the curve instead of an easing.
    TweenHandle SetEase(AnimationCurve curve);
    TweenHandle OnUpdate(std::function<void()> callback);
    TweenHandle OnComplete(std::function<void()> callback);
    // The tween stops silently (no update, no completion) once `target` no longer exists.
    TweenHandle SetTarget(Handle<Object> target);

    // Stops without completing; safe from inside the tween's own callbacks.
    void Cancel();
    bool IsActive() const;

private:
    std::weak_ptr<Tween> _tween;
};

}  // namespace engine
