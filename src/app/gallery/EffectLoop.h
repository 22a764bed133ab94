#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace app {

// Plays an effect template over and over below its node: every `period` seconds of game time the
// copy from before goes and a fresh one starts. Effects that remove themselves once played stay in
// view that way, and those that wait to be played (a zombie's hit) are played.
class EffectLoop : public engine::Component {
public:
    const engine::Node* effect = nullptr;  // a template's root, outside any scene
    float period = 1.0f;
    float firstPlay = 0.0f;  // seconds until the first play
    float magnification = 1.0f;
    float lineLength = 1.0f;

    int Plays() const { return _plays; }
    // The copy playing now; null between a copy that removed itself and the next one.
    engine::Node* Current() const { return _copy.Get(); }

protected:
    void Update() override;

private:
    void Spawn();

    engine::Handle<engine::Node> _copy;
    float _untilNext = 0.0f;
    bool _started = false;
    int _plays = 0;
};

}  // namespace app
