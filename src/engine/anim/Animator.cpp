/*
 * Turns a shared graph into this animator's own playback and writes the resulting pose to the
 * bones. Bind resolves the skeleton, makes a sampler for each distinct clip and then builds the
 * layers on top of both. Evaluate steps the layers, mixes them over the rest pose in graph order
 * and writes once at the end. Setters bind first if needed; getters read what is there.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Clips are told apart by address, so states that share a clip share a sampler. A state without a
// clip passes null and adds nothing.
void AddSampler(const AnimationClip* clip, const AnimatorSkeleton& skeleton, std::vector<ClipSampler>& samplers) {
    if (clip == nullptr) {
        return;
    }
    for (const ClipSampler& sampler : samplers) {
        if (&sampler.Clip() == clip) {
            return;
        }
    }
    samplers.emplace_back(*clip, skeleton);
}

}  // namespace

void Animator::DeclareFields(FieldList<Animator>& fields) {
    fields.Add("controller", &Animator::controller).Required();
    fields.Add("speed", &Animator::speed);
}

// Copies what DeclareFields lists, so a new authored field has to be declared there to reach the
// copy.
Animator::Animator(const Animator& original, TemplateCopy) : Component(original) {
    FieldsOf<Animator>().Copy(original, *this);
}

void Animator::Awake() {
    EnsureBound();
}

void Animator::OnEnable() {
    if (Engine* engine = GetEngine()) {
        engine->Animation().Add(*this);
        _registered = true;
    }
}

void Animator::OnDisable() {
    if (_registered) {
        if (Engine* engine = GetEngine()) {
            engine->Animation().Remove(*this);
        }
        _registered = false;
    }
}

void Animator::EnsureBound() {
    if (!_bound) {
        Bind();
    }
}

void Animator::Rebind() {
    // Has to come before Bind, which rebinds the skeleton that holds this rest pose. With the
    // controller gone, the bones are left at rest.
    if (_bound && _skeleton.Size() > 0) {
        _skeleton.Write(_skeleton.Rest());
    }
    Bind();
}

void Animator::Bind() {
    // Set even when there is no graph, so EnsureBound does not try again at each call. A
    // controller assigned later takes effect through Rebind.
    _bound = true;
    _samplers.clear();
    _layers.clear();
    const AnimatorGraph* graph = controller.Get();
    if (graph == nullptr) {
        _skeleton = AnimatorSkeleton();
        _pose.clear();
        return;
    }
    _skeleton.Bind(GetNode(), *graph);
    _parameters.Reset(*graph);
    // The sampler list must be complete before the layers are built, because their constructors
    // look clips up in it once and keep the index.
    for (const AnimatorGraph::Layer& layer : graph->layers) {
        for (const AnimatorGraph::State& state : layer.states) {
            AddSampler(state.clip.Get(), _skeleton, _samplers);
            for (const AnimatorGraph::Motion& motion : state.blend) {
                AddSampler(motion.clip.Get(), _skeleton, _samplers);
            }
        }
    }
    _layers.reserve(graph->layers.size());
    for (const AnimatorGraph::Layer& layer : graph->layers) {
        _layers.emplace_back(layer, _skeleton, _samplers, _parameters);
    }
    // Also gives _pose its size, which the copy in Evaluate relies on.
    _pose = _skeleton.Rest();
}

bool Animator::IsPlaying() const {
    return IsActiveAndEnabled() && _bound && !_layers.empty() && _skeleton.Size() > 0;
}

void Animator::Evaluate(float deltaTime) {
    EnsureBound();
    if (_layers.empty()) {
        return;
    }
    // Layers share the parameters, so a trigger used up by an earlier layer is already clear when
    // a later one steps.
    for (AnimatorLayer& layer : _layers) {
        layer.Step(deltaTime, speed, _parameters, _dispatch);
    }
    // Starting from rest at each step keeps bones that no layer moves in place and stops offsets
    // from adding up over frames.
    std::copy(_skeleton.Rest().begin(), _skeleton.Rest().end(), _pose.begin());
    for (AnimatorLayer& layer : _layers) {
        layer.Apply(_skeleton, _pose);
    }
    _skeleton.Write(_pose);
}

void Animator::EventDispatch::OnAnimationEvent(std::string_view name) {
    const Node& node = _owner.GetNode();
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(&node.ComponentAt(i))) {
            receiver->OnAnimationEvent(name);
        }
    }
}

// Binding comes first because Bind resets the parameters and would wipe a value set before it.
void Animator::SetParameter(std::int32_t id, AnimatorParameterType type, float value) {
    EnsureBound();
    _parameters.Set(id, type, value);
}

void Animator::SetBool(std::int32_t id, bool value) {
    SetParameter(id, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}

void Animator::SetFloat(std::int32_t id, float value) {
    SetParameter(id, AnimatorParameterType::Float, value);
}

// Stored as a float, which holds whole numbers exactly up to 16,777,216 either side of zero.
void Animator::SetInteger(std::int32_t id, int value) {
    SetParameter(id, AnimatorParameterType::Int, static_cast<float>(value));
}

void Animator::SetTrigger(std::int32_t id) {
    SetParameter(id, AnimatorParameterType::Trigger, 1.0f);
}

void Animator::ResetTrigger(std::int32_t id) {
    SetParameter(id, AnimatorParameterType::Trigger, 0.0f);
}

bool Animator::GetBool(std::int32_t id) const {
    return _parameters.Get(id) != 0.0f;
}

float Animator::GetFloat(std::int32_t id) const {
    return _parameters.Get(id);
}

// Rounds to the nearest whole number rather than cutting off, so 2.9 reads as 3.
int Animator::GetInteger(std::int32_t id) const {
    return static_cast<int>(std::lround(_parameters.Get(id)));
}

// Null for an index out of range, which covers an animator not bound yet, as it has no layers. The
// getters below turn that into 0, false or an empty name.
const AnimatorLayer* Animator::LayerAt(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return nullptr;
    }
    return &_layers[static_cast<std::size_t>(layer)];
}

float Animator::GetLayerWeight(int layer) const {
    const AnimatorLayer* found = LayerAt(layer);
    return found != nullptr ? found->Weight() : 0.0f;
}

// Binds first, since the layers do not exist before that and start with the graph's weight.
void Animator::SetLayerWeight(int layer, float weight) {
    EnsureBound();
    if (layer >= 0 && layer < LayerCount()) {
        _layers[static_cast<std::size_t>(layer)].SetWeight(weight);
    }
}

std::string_view Animator::GetCurrentStateName(int layer) const {
    const AnimatorLayer* found = LayerAt(layer);
    return found != nullptr ? found->CurrentStateName() : std::string_view();
}

std::string_view Animator::GetNextStateName(int layer) const {
    const AnimatorLayer* found = LayerAt(layer);
    return found != nullptr ? found->NextStateName() : std::string_view();
}

float Animator::GetCurrentStateNormalizedTime(int layer) const {
    const AnimatorLayer* found = LayerAt(layer);
    return found != nullptr ? found->CurrentNormalizedTime() : 0.0f;
}

bool Animator::IsInTransition(int layer) const {
    const AnimatorLayer* found = LayerAt(layer);
    return found != nullptr && found->IsInTransition();
}

float Animator::GetTransitionProgress(int layer) const {
    const AnimatorLayer* found = LayerAt(layer);
    return found != nullptr ? found->TransitionProgress() : 0.0f;
}

}  // namespace engine
