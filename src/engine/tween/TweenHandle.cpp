/*
 * Forwards calls to a tween through a weak pointer. Each call locks it first, which keeps the
 * tween alive until the call returns and skips the work if it is gone. Settings return a copy of
 * the handle, which steers the same tween.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/Tween.h"

namespace engine {

TweenHandle TweenHandle::SetDelay(float seconds) {
    if (auto tween = _tween.lock()) {
        tween->SetDelay(seconds);
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) {
    if (auto tween = _tween.lock()) {
        tween->SetEase(ease);
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(AnimationCurve curve) {
    if (auto tween = _tween.lock()) {
        tween->SetEase(std::move(curve));
    }
    return *this;
}

// Replaces an earlier callback instead of adding to it.
TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto tween = _tween.lock()) {
        tween->SetOnUpdate(std::move(callback));
    }
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto tween = _tween.lock()) {
        tween->SetOnComplete(std::move(callback));
    }
    return *this;
}

TweenHandle TweenHandle::SetTarget(Handle<Object> target) {
    if (auto tween = _tween.lock()) {
        tween->SetTarget(std::move(target));
    }
    return *this;
}

void TweenHandle::Cancel() {
    if (auto tween = _tween.lock()) {
        tween->Cancel();
    }
}

bool TweenHandle::IsActive() const {
    const auto tween = _tween.lock();
    // A cancelled tween can stay in the runner until the next Advance, so its own flag counts too.
    return tween && tween->IsActive();
}

}  // namespace engine
