#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/AnimatorLayer.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorSkeleton.h"
#include "engine/anim/ClipSampler.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/content/FieldList.h"
#include "engine/content/RecordRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateCopy.h"

namespace engine {

// Plays an animator graph (`controller`, content/animation/<name>.json) on the bone nodes under
// its node. Parameters are set by name or by identifier (StringToHash, computed once by the
// caller); the engine's animation phase steps every animator in game time, after routines and
// tweens and before the rig constraints. Clip events go to the components of this node that
// implement IAnimationEventReceiver.
class Animator : public Component {
public:
    RecordRef<AnimatorGraph> controller;
    float speed = 1.0f;  // multiplies every state's speed

    static void DeclareFields(FieldList<Animator>& fields);

    Animator() = default;
    // Copies the authored fields; the bones, parameters and playback are the copy's own, built
    // when it wakes up.
    Animator(const Animator& original, TemplateCopy);
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    static std::int32_t StringToHash(std::string_view name) { return AnimatorParameters::StringToHash(name); }

    void SetBool(std::int32_t id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetFloat(std::int32_t id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetInteger(std::int32_t id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::int32_t id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(std::int32_t id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

    bool GetBool(std::int32_t id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    float GetFloat(std::int32_t id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    int GetInteger(std::int32_t id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }

    // --- layers and states, for tests and tools ---
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    std::string_view GetCurrentStateName(int layer = 0) const;
    std::string_view GetNextStateName(int layer = 0) const;
    float GetCurrentStateNormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    float GetTransitionProgress(int layer = 0) const;

    // Finds the bones again and starts over: default states, default parameters, rest pose.
    void Rebind();
    bool IsBound() const { return _bound; }
    // A graph to play, bones to move, and active and enabled.
    bool IsPlaying() const;
    const AnimatorSkeleton& Skeleton() const { return _skeleton; }

    // One step of `deltaTime` seconds: states advance, events fire, the pose is written.
    void Evaluate(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Hands clip events on to the node's receivers; the animator itself is none of them.
    class EventDispatch final : public IAnimationEventReceiver {
    public:
        explicit EventDispatch(Animator& owner) : _owner(owner) {}
        void OnAnimationEvent(std::string_view name) override;

    private:
        Animator& _owner;
    };

    void EnsureBound();
    void Bind();
    void SetParameter(std::int32_t id, AnimatorParameterType type, float value);
    const AnimatorLayer* LayerAt(int layer) const;

    EventDispatch _dispatch{*this};
    bool _bound = false;
    bool _registered = false;
    AnimatorSkeleton _skeleton;
    AnimatorParameters _parameters;
    std::vector<ClipSampler> _samplers;
    std::vector<AnimatorLayer> _layers;
    BonePoses _pose;
};

}  // namespace engine
