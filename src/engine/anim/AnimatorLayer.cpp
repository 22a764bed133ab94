/*
 * Runs one layer's state machine and mixes its pose. The constructor turns names into indexes, so
 * stepping and sampling need no lookups by name. Step advances the current state and, during a
 * cross-fade, the next one, then looks for a transition and refreshes the blend weights; Apply
 * samples with those weights and lays the result over the pose of the earlier layers. An index of
 * -1 means no state or no parameter, and as a transition's source it means any state. The graph
 * layer and the sampler list are held by pointer and must outlive this object.
 */
#include "engine/anim/AnimatorLayer.h"

#include <algorithm>

#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorSkeleton.h"
#include "engine/math/Quaternions.h"

namespace engine {

namespace {

// The sampler of a clip, found by the clip's identity (every reference to a file shares one).
int SamplerOf(const AnimationClip* clip, const std::vector<ClipSampler>& samplers) {
    for (std::size_t i = 0; i < samplers.size(); ++i) {
        if (&samplers[i].Clip() == clip) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int ParameterSlot(std::string_view name, const AnimatorParameters& parameters) {
    return name.empty() ? -1 : parameters.Find(AnimatorParameters::StringToHash(name));
}

// At t = 0 `into` is kept, at 1 it becomes `toward`. Both must cover the same bones, as the size
// is taken from `into`.
void Blend(BonePoses& into, const BonePoses& toward, float t) {
    for (std::size_t i = 0; i < into.size(); ++i) {
        into[i].rotation = Quaternions::Slerp(into[i].rotation, toward[i].rotation, t);
        into[i].position += (toward[i].position - into[i].position) * t;
    }
}

}  // namespace

AnimatorLayer::AnimatorLayer(const AnimatorGraph::Layer& layer, const AnimatorSkeleton& skeleton,
                             const std::vector<ClipSampler>& samplers,
                             const AnimatorParameters& parameters)
    : _layer(&layer),
      _samplers(&samplers),
      _mask(skeleton.Mask(layer.mask)),
      _defaultState(std::max(layer.FindState(layer.defaultState), 0)),
      _weight(layer.weight),
      _from(skeleton.Size()),
      _to(skeleton.Size()),
      _clip(skeleton.Size()) {
    // One compiled state per authored state, in the same order, so an index from FindState fits
    // both _states and _layer->states.
    for (const AnimatorGraph::State& state : layer.states) {
        _states.push_back(CompileState(state, samplers, parameters));
    }
    for (const AnimatorGraph::Transition& transition : layer.transitions) {
        const int to = layer.FindState(transition.to);
        if (to < 0) {
            continue;
        }
        CompiledTransition compiled{transition.from == AnimatorGraph::kAnyState ? -1 : layer.FindState(transition.from),
                                    to,
                                    transition.duration,
                                    transition.hasExitTime,
                                    transition.exitTime,
                                    transition.canTransitionToSelf,
                                    {}};
        // An unknown source has to be dropped here: its -1 would otherwise be read as "Any" and
        // let the transition start from whatever state plays.
        if (transition.from != AnimatorGraph::kAnyState && compiled.from < 0) {
            continue;
        }
        // A condition without a parameter slot is kept, and ConditionsHold then fails. Leaving it
        // out would let the transition be taken without that test.
        for (const AnimatorGraph::Condition& condition : transition.conditions) {
            compiled.conditions.push_back(
                {ParameterSlot(condition.parameter, parameters), condition.mode, condition.threshold});
        }
        _transitions.push_back(std::move(compiled));
    }
    // Comes last because Reset checks whether there are states to start in.
    Reset();
}

// A clip becomes a single motion at full weight. Blend motions start at weight 0 and get their
// share from UpdateBlendWeights. A state with neither keeps an empty list, which SampleState takes
// as "leave the pose alone".
AnimatorLayer::CompiledState AnimatorLayer::CompileState(const AnimatorGraph::State& state,
                                                         const std::vector<ClipSampler>& samplers,
                                                         const AnimatorParameters& parameters) const {
    CompiledState compiled;
    compiled.speed = state.speed;
    compiled.speedParameter = ParameterSlot(state.speedParameter, parameters);
    if (const int sampler = SamplerOf(state.clip.Get(), samplers); sampler >= 0) {
        compiled.motions.push_back({sampler, 0.0f, 1.0f});
        return compiled;
    }
    compiled.blendParameter = ParameterSlot(state.blendParameter, parameters);
    for (const AnimatorGraph::Motion& motion : state.blend) {
        if (const int sampler = SamplerOf(motion.clip.Get(), samplers); sampler >= 0) {
            compiled.motions.push_back({sampler, motion.threshold, 0.0f});
        }
    }
    return compiled;
}

// Returns to the default state at time 0 and drops a running cross-fade. The weight goes back to
// the graph's value, so one set at run time is lost.
void AnimatorLayer::Reset() {
    _weight = _layer->weight;
    _current = Playback{_states.empty() ? -1 : _defaultState, 0.0f, true};
    _next = Playback{};
    _fadeElapsed = 0.0f;
    _fadeDuration = 0.0f;
}

std::string_view AnimatorLayer::CurrentStateName() const {
    return _current.state < 0 ? std::string_view() : _layer->states[static_cast<std::size_t>(_current.state)].name;
}

std::string_view AnimatorLayer::NextStateName() const {
    return _next.state < 0 ? std::string_view() : _layer->states[static_cast<std::size_t>(_next.state)].name;
}

// The share of the cross-fade that has passed, 0 when none is running: 0.05 seconds into a fade of
// 0.2 gives 0.25.
float AnimatorLayer::TransitionProgress() const {
    if (_next.state < 0 || _fadeDuration <= 0.0f) {
        return 0.0f;
    }
    return std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f);
}

// Shares the weight between the two motions whose thresholds enclose the parameter; beyond either
// end the outermost motion takes it whole. With thresholds 0, 2 and 5 and a value of 3, the second
// pair matches, t = (3 - 2) / (5 - 2) = 1/3, and the weights are 0, 2/3 and 1/3. A single motion,
// or a state without a blend parameter, gets weight 1 throughout.
void AnimatorLayer::UpdateBlendWeights(CompiledState& state, const AnimatorParameters& parameters) {
    if (state.blendParameter < 0 || state.motions.size() < 2) {
        for (MotionSlot& motion : state.motions) {
            motion.weight = 1.0f;
        }
        return;
    }
    const float value = parameters.ValueAt(state.blendParameter);
    std::vector<MotionSlot>& motions = state.motions;
    for (MotionSlot& motion : motions) {
        motion.weight = 0.0f;
    }
    if (value <= motions.front().threshold) {
        motions.front().weight = 1.0f;
        return;
    }
    if (value >= motions.back().threshold) {
        motions.back().weight = 1.0f;
        return;
    }
    for (std::size_t i = 0; i + 1 < motions.size(); ++i) {
        if (value < motions[i + 1].threshold) {
            const float t = (value - motions[i].threshold) / (motions[i + 1].threshold - motions[i].threshold);
            motions[i].weight = 1.0f - t;
            motions[i + 1].weight = t;
            return;
        }
    }
}

// Moves a state's time on and raises the clip events passed on the way. Time is counted in plays
// of the state and is not wrapped, so 2.25 is a quarter into the third play. Two clips of 1.0 and
// 0.5 seconds at equal weight have a blended length of 0.75, so a step of 0.03 seconds at speed 1
// adds 0.04.
void AnimatorLayer::Advance(Playback& playback, float deltaTime, float speed, const AnimatorParameters& parameters,
                            IAnimationEventReceiver& events) {
    if (playback.state < 0) {
        return;
    }
    CompiledState& state = _states[static_cast<std::size_t>(playback.state)];
    UpdateBlendWeights(state, parameters);
    float stateSpeed = state.speed * speed;
    if (state.speedParameter >= 0) {
        stateSpeed *= parameters.ValueAt(state.speedParameter);
    }
    // A negative speed holds the state still; states do not play backwards.
    stateSpeed = std::max(stateSpeed, 0.0f);
    // Clips of a blend keep in step: the state's time is a share of their blended length.
    float length = 0.0f;
    // Events come from the motion with the most weight alone, so a blend of two walks does not
    // report a footstep twice. On a tie the earlier motion wins.
    const MotionSlot* strongest = nullptr;
    for (const MotionSlot& motion : state.motions) {
        length += motion.weight * (*_samplers)[static_cast<std::size_t>(motion.sampler)].Length();
        if (strongest == nullptr || motion.weight > strongest->weight) {
            strongest = &motion;
        }
    }
    const float from = playback.time;
    // A state with no length to divide by counts plain seconds, and its exit time is then compared
    // with seconds.
    playback.time += length > 0.0f ? deltaTime * stateSpeed / length : deltaTime * stateSpeed;
    if (strongest != nullptr) {
        (*_samplers)[static_cast<std::size_t>(strongest->sampler)].RaiseEvents(from, playback.time, playback.fresh,
                                                                               events);
    }
    playback.fresh = false;
}

// All conditions must hold. An empty list passes, which leaves the decision to the exit time, if
// there is one.
bool AnimatorLayer::ConditionsHold(const CompiledTransition& transition, const AnimatorParameters& parameters) const {
    for (const CompiledCondition& condition : transition.conditions) {
        if (condition.parameter < 0) {
            return false;
        }
        const float value = parameters.ValueAt(condition.parameter);
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If: holds = value != 0.0f; break;
            case AnimatorConditionMode::IfNot: holds = value == 0.0f; break;
            case AnimatorConditionMode::Greater: holds = value > condition.threshold; break;
            case AnimatorConditionMode::Less: holds = value < condition.threshold; break;
            case AnimatorConditionMode::Equals: holds = value == condition.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = value != condition.threshold; break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Takes the first transition in authored order that passes, so order is priority. The flag picks
// between transitions from any state and those that leave the current one.
bool AnimatorLayer::TryTransitions(bool anyState, AnimatorParameters& parameters) {
    for (const CompiledTransition& transition : _transitions) {
        if ((transition.from < 0) != anyState) {
            continue;
        }
        if (anyState) {
            // During a cross-fade the state being entered counts as playing. Otherwise a condition
            // that stays true would restart the same fade at each step.
            const int playing = _next.state >= 0 ? _next.state : _current.state;
            if (transition.to == playing && !transition.canTransitionToSelf) {
                continue;
            }
        } else if (transition.from != _current.state) {
            continue;
        }
        // Since time is not wrapped, an exit time once reached stays reached, and the transition
        // can still be taken later when its conditions come true.
        if (transition.hasExitTime && _current.time < transition.exitTime) {
            continue;
        }
        if (ConditionsHold(transition, parameters)) {
            Begin(transition, parameters);
            return true;
        }
    }
    return false;
}

// Triggers are used up here, when a transition is taken, so a test that fails leaves them set. If
// a cross-fade of 0.2 seconds is interrupted at 0.05, the new fade starts from the old current
// state; at 0.15 it starts from the state that was being entered.
void AnimatorLayer::Begin(const CompiledTransition& transition, AnimatorParameters& parameters) {
    for (const CompiledCondition& condition : transition.conditions) {
        if (condition.parameter >= 0 && parameters.TypeAt(condition.parameter) == AnimatorParameterType::Trigger) {
            parameters.SetAt(condition.parameter, 0.0f);
        }
    }
    // Interrupting a cross-fade past its middle starts from where it was heading.
    if (_next.state >= 0 && TransitionProgress() >= 0.5f) {
        _current = _next;
    }
    const Playback entered{transition.to, 0.0f, true};
    // A cut leaves no next state behind, so Apply shows the new state at once.
    if (transition.duration <= 0.0f) {
        _current = entered;
        _next = Playback{};
        return;
    }
    _next = entered;
    _fadeElapsed = 0.0f;
    _fadeDuration = transition.duration;
}

// Time moves before transitions are tested, so a state entered in this step stands at time 0 for
// the coming Apply and first advances in the next step.
void AnimatorLayer::Step(float deltaTime, float speed, AnimatorParameters& parameters, IAnimationEventReceiver& events) {
    if (_current.state < 0) {
        return;
    }
    Advance(_current, deltaTime, speed, parameters, events);
    if (_next.state >= 0) {
        Advance(_next, deltaTime, speed, parameters, events);
        // The fade follows the animator's speed but not the speed of its states, so a slow state
        // does not stretch it.
        _fadeElapsed += deltaTime * std::max(speed, 0.0f);
        if (_fadeElapsed >= _fadeDuration) {
            // The whole playback moves over, so the entered state goes on from its time. This
            // comes before the transition test, so the new current state can be left in the same
            // step.
            _current = _next;
            _next = Playback{};
        }
    }
    // Transitions from any state go first and may interrupt a cross-fade. The others wait until no
    // fade is running.
    if (!TryTransitions(/*anyState=*/true, parameters) && _next.state < 0) {
        TryTransitions(/*anyState=*/false, parameters);
    }
    // A state entered just now has not been through Advance, and its blend may still hold weights
    // of 0 or from an earlier visit, which Apply would use.
    if (_next.state >= 0) {
        UpdateBlendWeights(_states[static_cast<std::size_t>(_next.state)], parameters);
    }
    UpdateBlendWeights(_states[static_cast<std::size_t>(_current.state)], parameters);
}

// Mixes the motions one at a time, giving each its share of the weight so far. Three motions of
// weight 1 go in fully, then at 1/2, then at 1/3, which leaves equal parts. Without motions the
// pose stays as the caller filled it.
void AnimatorLayer::SampleState(const Playback& playback, const BonePoses& rest, BonePoses& pose) {
    const CompiledState& state = _states[static_cast<std::size_t>(playback.state)];
    float sampled = 0.0f;
    for (const MotionSlot& motion : state.motions) {
        if (motion.weight <= 0.0f) {
            continue;
        }
        const ClipSampler& sampler = (*_samplers)[static_cast<std::size_t>(motion.sampler)];
        if (sampled == 0.0f) {
            sampler.Sample(playback.time, rest, pose);
        } else {
            sampler.Sample(playback.time, rest, _clip);
            Blend(pose, _clip, motion.weight / (sampled + motion.weight));
        }
        sampled += motion.weight;
    }
}

void AnimatorLayer::Apply(const AnimatorSkeleton& skeleton, BonePoses& pose) {
    // A layer at weight 0 leaves the pose alone, yet Step still runs it, so its states advance and
    // its events fire.
    if (_current.state < 0 || _weight <= 0.0f) {
        return;
    }
    const BonePoses& rest = skeleton.Rest();
    // Both buffers start from the pose of the layers below, so a state without motions shows that
    // pose and can be faded to or from.
    std::copy(pose.begin(), pose.end(), _from.begin());
    SampleState(_current, rest, _from);
    if (_next.state >= 0) {
        std::copy(pose.begin(), pose.end(), _to.begin());
        SampleState(_next, rest, _to);
        Blend(_from, _to, TransitionProgress());
    }
    // Capped at 1 so that a larger weight does not overshoot the layer's own pose.
    const float weight = std::min(_weight, 1.0f);
    for (std::size_t i = 0; i < pose.size(); ++i) {
        // The mask has an entry per bone; 0 leaves the bone to the layers below.
        if (_mask[i] == 0) {
            continue;
        }
        if (weight == 1.0f) {
            // A layer at full weight replaces the pose: no blend to work out for every bone.
            pose[i] = _from[i];
            continue;
        }
        // At weight 0.25, a position of 2 below and 6 in this layer gives 3.
        pose[i].rotation = Quaternions::Slerp(pose[i].rotation, _from[i].rotation, weight);
        pose[i].position += (_from[i].position - pose[i].position) * weight;
    }
}

}  // namespace engine
