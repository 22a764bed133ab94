#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/BonePose.h"
#include "engine/anim/ClipSampler.h"

namespace engine {

class AnimatorParameters;
class AnimatorSkeleton;
class IAnimationEventReceiver;

// One layer of an animator at run time: the state playing, the cross-fade to the next one, and
// the pose they give. Built once from the graph's layer (names resolved to indices), then stepped
// and sampled every frame without allocating.
class AnimatorLayer {
public:
    // samplers: one per distinct clip of the graph; clipIndex maps a clip to its sampler.
    AnimatorLayer(const AnimatorGraph::Layer& layer, const AnimatorSkeleton& skeleton,
                  const std::vector<ClipSampler>& samplers, const AnimatorParameters& parameters);

    // Back to the default state at its start, with the authored weight.
    void Reset();
    // Advances the playing states (events included), finishes a cross-fade that is due, then takes
    // the first transition whose conditions hold (consuming its triggers).
    void Step(float deltaTime, float speed, AnimatorParameters& parameters, IAnimationEventReceiver& events);
    // Blends this layer's pose into `pose` (layer 0 replaces it) by its weight and mask.
    void Apply(const AnimatorSkeleton& skeleton, BonePoses& pose);

    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }
    std::string_view Name() const { return _layer->name; }
    std::string_view CurrentStateName() const;
    std::string_view NextStateName() const;
    float CurrentNormalizedTime() const { return _current.time; }
    bool IsInTransition() const { return _next.state >= 0; }
    // 0 to 1 through the cross-fade; 0 when none runs.
    float TransitionProgress() const;

private:
    struct MotionSlot {
        int sampler;
        float threshold;
        float weight = 0.0f;
    };
    struct CompiledState {
        std::vector<MotionSlot> motions;
        int blendParameter = -1;
        int speedParameter = -1;
        float speed = 1.0f;
    };
    struct CompiledCondition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct CompiledTransition {
        int from;  // -1: any state
        int to;
        float duration;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
        std::vector<CompiledCondition> conditions;
    };
    struct Playback {
        int state = -1;
        float time = 0.0f;  // normalised: plays of the state's clip
        bool fresh = true;  // no step yet: events at the very start still fire
    };

    CompiledState CompileState(const AnimatorGraph::State& state, const std::vector<ClipSampler>& samplers,
                               const AnimatorParameters& parameters) const;
    void UpdateBlendWeights(CompiledState& state, const AnimatorParameters& parameters);
    void Advance(Playback& playback, float deltaTime, float speed, const AnimatorParameters& parameters,
                 IAnimationEventReceiver& events);
    bool ConditionsHold(const CompiledTransition& transition, const AnimatorParameters& parameters) const;
    bool TryTransitions(bool anyState, AnimatorParameters& parameters);
    void Begin(const CompiledTransition& transition, AnimatorParameters& parameters);
    // The state's pose at the playback's time; a state without clips leaves `pose` as it is.
    void SampleState(const Playback& playback, const BonePoses& rest, BonePoses& pose);

    const AnimatorGraph::Layer* _layer;
    const std::vector<ClipSampler>* _samplers;
    std::vector<CompiledState> _states;
    std::vector<CompiledTransition> _transitions;
    std::vector<char> _mask;
    int _defaultState;
    float _weight;
    Playback _current;
    Playback _next;
    float _fadeElapsed = 0.0f;
    float _fadeDuration = 0.0f;
    // Scratch poses, sized once: the current state, the next state, a second clip of a blend.
    BonePoses _from;
    BonePoses _to;
    BonePoses _clip;
};

}  // namespace engine
