#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <variant>

#include "engine/scene/Handle.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Node;
class Object;

// One running animation of a value toward an end value, held by the TweenRunner, hosted by a
// component or node and steered through TweenHandle. Time is game time: the runner passes the
// scaled frame time.
//
// Per step: nothing while the delay runs; then the value at the eased progress, then OnUpdate.
// At the end the value is set to the end value exactly (whatever the easing), OnUpdate runs once
// more, then OnComplete once. A cancelled tween, or one whose host or target no longer exists (or
// is being destroyed), stops where it is without completing and without calling anything: its
// callbacks may use their host freely.
class Tween {
public:
    struct FloatTrack {
        float from;
        float to;
        std::function<void(float)> apply;
    };
    struct ColorTrack {
        glm::vec4 from;
        glm::vec4 to;
        std::function<void(const glm::vec4&)> apply;
    };
    // Starts from the node's local scale at the moment the tween begins (after its delay).
    struct ScaleTrack {
        Handle<Node> node;
        glm::vec3 to;
        glm::vec3 from{1.0f};
    };
    using Track = std::variant<FloatTrack, ColorTrack, ScaleTrack>;

    Tween(Handle<Object> host, Track track, float duration);

    const Object* Host() const { return _host.Get(); }

    void SetDelay(float seconds) { _delay = seconds; }
    void SetEase(Ease ease);
    void SetEase(AnimationCurve curve);
    void SetOnUpdate(std::function<void()> callback) { _onUpdate = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    void SetTarget(Handle<Object> target);
    void Cancel() { _active = false; }
    bool IsActive() const { return _active; }

    void Advance(float deltaTime);

private:
    void Begin();
    void Complete();
    void RunOnUpdate();
    void Apply(float progress);
    void ApplyEnd();
    float EasedProgress(float linear) const;
    bool HostOrTargetIsGone() const;

    Handle<Object> _host;
    Track _track;
    float _duration;
    float _delay = 0.0f;
    float _elapsed = 0.0f;
    Ease _ease = Ease::Default;
    std::optional<AnimationCurve> _curve;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    Handle<Object> _target;
    bool _hasTarget = false;
    bool _begun = false;
    bool _active = true;
};

}  // namespace engine
