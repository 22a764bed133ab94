/*
 * Steps one animation. Advance stops a tween whose host or target is gone, waits out the delay,
 * writes the value at the eased progress and then calls the update callback. The step that reaches
 * the duration goes through Complete instead. The alternative held in _track decides what is
 * written, and once _active is false Advance does nothing more.
 */
#include "engine/tween/Tween.h"

#include <type_traits>
#include <utility>

#include "engine/events/OneShot.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

bool IsGone(const Object* object) {
    return object == nullptr || object->IsDestroyRequested();
}

// A value tween may come without a setter when OnUpdate does all the work.
template <class Value>
void Call(const std::function<void(Value)>& apply, const std::remove_cvref_t<Value>& value) {
    if (apply) {
        apply(value);
    }
}

}  // namespace

Tween::Tween(Handle<Object> host, Track track, float duration)
    : _host(std::move(host)), _track(std::move(track)), _duration(duration) {}

void Tween::SetEase(Ease ease) {
    _ease = ease;
    // EasedProgress prefers a curve, so an old one must go for the easing to count.
    _curve.reset();
}

void Tween::SetEase(AnimationCurve curve) {
    _curve = std::move(curve);
}

void Tween::SetTarget(Handle<Object> target) {
    _target = std::move(target);
    // Without this flag, a tween that was given no target would look like one whose target is
    // gone.
    _hasTarget = true;
}

void Tween::Advance(float deltaTime) {
    if (!_active) {
        return;
    }
    if (HostOrTargetIsGone()) {
        _active = false;
        return;
    }
    _elapsed += deltaTime;
    if (_elapsed < _delay) {
        return;
    }
    if (!_begun) {
        Begin();
    }
    const float running = _elapsed - _delay;
    // With delay 0.1 and duration 0.5, an elapsed time of 0.3 gives running 0.2 and progress 0.4.
    // A duration of 0 completes here, before the division below.
    if (running >= _duration) {
        Complete();
        return;
    }
    Apply(EasedProgress(running / _duration));
    RunOnUpdate();
}

void Tween::Begin() {
    _begun = true;
    if (auto* scale = std::get_if<ScaleTrack>(&_track)) {
        scale->from = scale->node->LocalScale();
    }
}

void Tween::Complete() {
    ApplyEnd();
    RunOnUpdate();
    // Cancelled from its own last update: stopped, not completed.
    if (!_active) {
        return;
    }
    // Cleared first, so the completion callback already sees the tween as ended.
    _active = false;
    OneShot::RunOnce(_onComplete);
}

// The callback runs out of its slot, so it may replace itself through the handle while it runs.
void Tween::RunOnUpdate() {
    if (!_active || !_onUpdate) {
        return;
    }
    std::function<void()> callback = std::exchange(_onUpdate, nullptr);
    callback();
    // A filled slot means the callback set its successor, which must not be overwritten.
    if (!_onUpdate) {
        _onUpdate = std::move(callback);
    }
}

// Progress outside 0..1 extrapolates: from 0 to 10 at progress 1.1 writes 11.
void Tween::Apply(float progress) {
    if (auto* value = std::get_if<FloatTrack>(&_track)) {
        Call(value->apply, value->from + (value->to - value->from) * progress);
    } else if (auto* color = std::get_if<ColorTrack>(&_track)) {
        Call(color->apply, color->from + (color->to - color->from) * progress);
    } else if (auto* scale = std::get_if<ScaleTrack>(&_track)) {
        scale->node->SetLocalScale(scale->from + (scale->to - scale->from) * progress);
    }
}

// Interpolating to progress 1 can miss the end value by a rounding error; completion must not.
void Tween::ApplyEnd() {
    if (auto* value = std::get_if<FloatTrack>(&_track)) {
        Call(value->apply, value->to);
    } else if (auto* color = std::get_if<ColorTrack>(&_track)) {
        Call(color->apply, color->to);
    } else if (auto* scale = std::get_if<ScaleTrack>(&_track)) {
        scale->node->SetLocalScale(scale->to);
    }
}

float Tween::EasedProgress(float linear) const {
    return _curve ? _curve->Evaluate(linear) : Evaluate(_ease, linear);
}

bool Tween::HostOrTargetIsGone() const {
    if (IsGone(_host.Get())) {
        return true;
    }
    if (_hasTarget && IsGone(_target.Get())) {
        return true;
    }
    // Apply uses the node without a check, so a lost node has to end the tween here.
    const auto* scale = std::get_if<ScaleTrack>(&_track);
    return scale != nullptr && IsGone(scale->node.Get());
}

}  // namespace engine
