#pragma once

#include <functional>

#include "engine/content/FieldList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TemplateCopy.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
}  // namespace engine

namespace Tarnwick {

// The full-screen fader that covers level loads and restarts. It sits on the root of its own
// overlay canvas, which stays active, and fades the alpha of its image (a child) over one second;
// the image's colour otherwise never changes. A new fade cancels the running one where it stands:
// the old fade's completion, and so its callback, never runs.
class Curtain : public engine::Component {
public:
    static constexpr float kFadeDuration = 1.0f;

    Curtain() = default;
    Curtain(const Curtain& original, engine::TemplateCopy);

    static void DeclareFields(engine::FieldList<Curtain>& fields);

    // Covers the screen. Instantly: at once and without calling `callback`.
    void ShowCurtain(bool instantly, std::function<void()> callback = {});
    // Uncovers the screen; a fade deactivates the image before it calls `callback`. Instantly: at
    // once and without calling `callback`.
    void HideCurtain(bool instantly, std::function<void()> callback = {});

    bool IsActive() const;
    float Alpha() const;
    // Covering, it swallows every press; fading out, it lets them through.
    bool TakesPresses() const;

protected:
    void Awake() override;

private:
    void SetAlpha(float alpha);
    void SetImageActive(bool active);
    void SetTakesPresses(bool value);
    void FadeTo(float target, std::function<void()> onComplete);

    engine::Handle<engine::Image> _curtain;
    engine::TweenHandle _alphaTween;
    engine::Subscription _curtainDump;
};

}  // namespace Tarnwick
