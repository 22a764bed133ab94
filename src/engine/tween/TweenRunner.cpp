#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {

// As for routines: work started on a host that cannot run would never be stopped by it.
bool CanHost(const Object& host) {
    if (host.IsDestroyRequested()) {
        return false;
    }
    if (const auto* node = dynamic_cast<const Node*>(&host)) {
        return node->ActiveInHierarchy();
    }
    if (const auto* component = dynamic_cast<const Component*>(&host)) {
        return component->GetNode().ActiveInHierarchy();
    }
    return true;
}

}  // namespace

TweenRunner::TweenRunner() = default;

TweenRunner::~TweenRunner() = default;

TweenHandle TweenRunner::Value(Object& host, float from, float to, float duration,
                               std::function<void(float)> onUpdate) {
    return Start(host, Tween::FloatTrack{from, to, std::move(onUpdate)}, duration);
}

TweenHandle TweenRunner::Color(Object& host, const glm::vec4& from, const glm::vec4& to, float duration,
                               std::function<void(const glm::vec4&)> onUpdate) {
    return Start(host, Tween::ColorTrack{from, to, std::move(onUpdate)}, duration);
}

TweenHandle TweenRunner::Scale(Object& host, Handle<Node> node, const glm::vec3& to, float duration) {
    if (!node) {
        return {};
    }
    return Start(host, Tween::ScaleTrack{std::move(node), to}, duration);
}

TweenHandle TweenRunner::Start(Object& host, Tween::Track track, float duration) {
    if (!CanHost(host)) {
        return {};
    }
    auto tween = std::make_shared<Tween>(Handle<Object>(&host), std::move(track), duration);
    TweenHandle handle(tween);
    _tweens.push_back(std::move(tween));
    return handle;
}

void TweenRunner::Advance(float scaledDeltaTime) {
    // Only the tweens that existed when this step began: those started from callbacks wait. Each
    // tween is held by its own pointer, so starting tweens cannot move one that is running.
    const std::size_t startedBefore = _tweens.size();
    for (std::size_t i = 0; i < startedBefore; ++i) {
        Tween& tween = *_tweens[i];
        tween.Advance(scaledDeltaTime);
    }
    // Erased after the loop, so that indices hold while callbacks run.
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& tween) { return !tween->IsActive(); });
}

void TweenRunner::StopAll(const Object& host) {
    for (const auto& tween : _tweens) {
        if (tween->Host() == &host) {
            tween->Cancel();
        }
    }
}

// Only marks the tweens, so a callback may call it during Advance; those not yet stepped then
// return at once.
void TweenRunner::CancelAll() {
    for (const auto& tween : _tweens) {
        tween->Cancel();
    }
}

std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return tween->IsActive(); }));
}

}  // namespace engine
