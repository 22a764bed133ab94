/*
 * Creates tweens and steps them. Value, Color and Scale wrap their arguments in the matching track
 * and pass the tween to Start, which stores it and returns a weak handle, so the list is what
 * keeps a tween alive. Advance steps them in starting order and then drops the inactive ones.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenRunner::TweenRunner() = default;

TweenRunner::~TweenRunner() = default;

TweenHandle TweenRunner::Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return Start(std::make_shared<Tween>(Tween::FloatTrack{from, to, std::move(onUpdate)}, duration));
}

TweenHandle TweenRunner::Color(const glm::vec4& from, const glm::vec4& to, float duration,
                               std::function<void(const glm::vec4&)> onUpdate) {
    return Start(std::make_shared<Tween>(Tween::ColorTrack{from, to, std::move(onUpdate)}, duration));
}

TweenHandle TweenRunner::Scale(Handle<Node> node, const glm::vec3& to, float duration) {
    if (!node) {
        return {};
    }
    return Start(std::make_shared<Tween>(Tween::ScaleTrack{std::move(node), to}, duration));
}

TweenHandle TweenRunner::Start(std::shared_ptr<Tween> tween) {
    // Made before the move below empties the pointer.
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
