/*
 * Covers or uncovers the screen along one of two paths: at once, or by a tween of the image's
 * alpha. An animated call first puts the alpha at the opposite end and then calls FadeTo, which
 * starts from the alpha it finds, so that order matters. The image itself holds the state in its
 * node, its alpha and its raycastTarget; the queries and the dump read it from there, and a
 * missing image reads as inactive and transparent.
 */
#include "screens/Curtain.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

Curtain::Curtain(const Curtain& original, engine::TemplateCopy) : Component(original) {
    engine::FieldsOf<Curtain>().Copy(original, *this);
}

void Curtain::DeclareFields(engine::FieldList<Curtain>& fields) {
    fields.Add("_curtain", &Curtain::_curtain).Required();
}

void Curtain::Awake() {
    _curtainDump = GetEngine()->DumpSections().Register("curtain", [this] {
        return nlohmann::ordered_json{{"active", IsActive()}, {"alpha", Alpha()}, {"takesPresses", TakesPresses()}};
    });
}

void Curtain::ShowCurtain(bool instantly, std::function<void()> callback) {
    // Set before either path is taken, so presses are blocked from the start of a fade, while the
    // image is still transparent.
    SetTakesPresses(true);
    if (instantly) {
        _alphaTween.Cancel();
        SetImageActive(true);
        SetAlpha(1.0f);
        return;
    }
    // Zeroed before the node is activated; otherwise an alpha of 1 left by an earlier cover could
    // show before the fade begins.
    SetAlpha(0.0f);
    SetImageActive(true);
    GameSound::Play(SoundIds::CurtainWhoosh);
    FadeTo(1.0f, std::move(callback));
}

void Curtain::HideCurtain(bool instantly, std::function<void()> callback) {
    if (instantly) {
        _alphaTween.Cancel();
        SetImageActive(false);
        SetAlpha(0.0f);
        return;
    }
    SetAlpha(1.0f);
    // Once the screen beneath shows through, its buttons are the player's: a tap on the lobby's
    // start during the fade is not swallowed.
    SetTakesPresses(false);
    FadeTo(0.0f, [this, callback = std::move(callback)] {
        SetImageActive(false);
        if (callback) {
            callback();
        }
    });
}

void Curtain::FadeTo(float target, std::function<void()> onComplete) {
    _alphaTween.Cancel();
    engine::Engine* engine = GetEngine();
    if (engine == nullptr) {
        return;
    }
    _alphaTween = engine->Tweens()
                      .Value(*this, Alpha(), target, kFadeDuration, [this](float alpha) { SetAlpha(alpha); })
                      .OnComplete(std::move(onComplete));
}

bool Curtain::IsActive() const {
    return _curtain && _curtain->GetNode().ActiveSelf();
}

float Curtain::Alpha() const {
    return _curtain ? _curtain->color.A : 0.0f;
}

void Curtain::SetAlpha(float alpha) {
    if (_curtain) {
        _curtain->color.A = alpha;
    }
}

void Curtain::SetTakesPresses(bool value) {
    if (_curtain) {
        _curtain->raycastTarget = value;
    }
}

bool Curtain::TakesPresses() const {
    // An instant hide leaves raycastTarget true, so the flag alone would still report presses as
    // taken; the node's state decides.
    return _curtain && _curtain->raycastTarget && IsActive();
}

void Curtain::SetImageActive(bool active) {
    if (_curtain) {
        _curtain->GetNode().SetActive(active);
    }
}

}  // namespace Tarnwick
