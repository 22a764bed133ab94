#pragma once

#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Node;
class Object;

// Runs every tween of the engine. The frame loop calls Advance once per frame with the scaled frame
// time, so tweens run in game time and a time scale of 0 holds them.
//
// Every tween has a host, a component or a node, and stops with it as the host's routines do: when
// the host is destroyed (its scene unloaded with it) or deactivated. A component's deactivation is
// its node's leaving the hierarchy's active part; disabling the component alone does not stop its
// tweens. A host that is destroyed or inactive gets an empty handle.
//
// Tweens started before a frame's Advance take part in it with that frame's whole time. A tween
// started during Advance (from a tween's callback) begins with the next Advance. Stepping allocates
// nothing; only starting a tween does.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // `onUpdate` receives the value of every step; it may be empty.
    TweenHandle Value(Object& host, float from, float to, float duration,
                      std::function<void(float)> onUpdate);
    TweenHandle Color(Object& host, const glm::vec4& from, const glm::vec4& to, float duration,
                      std::function<void(const glm::vec4&)> onUpdate);
    // From the node's local scale when the tween begins to `to`; stops silently when the node goes.
    // A missing node gives an empty handle.
    TweenHandle Scale(Object& host, Handle<Node> node, const glm::vec3& to, float duration);

    void Advance(float scaledDeltaTime);

    // Stops the host's tweens without completing them; nodes and components call it as they stop.
    void StopAll(const Object& host);
    // Stops every tween without completing it (a shutdown).
    void CancelAll();
    // Tweens started and not yet ended.
    std::size_t ActiveCount() const;

private:
    TweenHandle Start(Object& host, Tween::Track track, float duration);

    std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace engine
