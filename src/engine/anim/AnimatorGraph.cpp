/*
 * Declares the JSON fields of an animator graph and checks the rules that span several of them.
 * Validate goes through the parameters, then the layers, and each layer checks its states and
 * transitions. Names are resolved with FindState and FindParameter, the lookups that playback also
 * builds on. A JsonReader is passed down in step with the data, so an error is reported at the
 * element that caused it.
 */
#include "engine/anim/AnimatorGraph.h"

#include <fmt/format.h>

#include "engine/content/JsonReader.h"

namespace engine {

void AnimatorGraph::Parameter::DeclareFields(FieldList<Parameter>& fields) {
    fields.Add("name", &Parameter::name).Required();
    fields.Add("type", &Parameter::type);
    fields.Add("default", &Parameter::defaultValue);
}

void AnimatorGraph::Condition::DeclareFields(FieldList<Condition>& fields) {
    fields.Add("parameter", &Condition::parameter).Required();
    fields.Add("mode", &Condition::mode);
    fields.Add("threshold", &Condition::threshold);
}

// A motion must name a clip, while a state need not: it may play a blend or nothing.
void AnimatorGraph::Motion::DeclareFields(FieldList<Motion>& fields) {
    fields.Add("clip", &Motion::clip).Required();
    fields.Add("threshold", &Motion::threshold);
}

void AnimatorGraph::State::DeclareFields(FieldList<State>& fields) {
    fields.Add("name", &State::name).Required();
    fields.Add("clip", &State::clip);
    fields.Add("blendParameter", &State::blendParameter);
    fields.Add("blend", &State::blend);
    fields.Add("speed", &State::speed);
    fields.Add("speedParameter", &State::speedParameter);
}

// The exit time counts plays of the clip, not seconds: at 1.5, a 2-second clip at speed 1 runs for
// 3 seconds before the transition may be taken.
void AnimatorGraph::Transition::DeclareFields(FieldList<Transition>& fields) {
    fields.Add("from", &Transition::from).Required();
    fields.Add("to", &Transition::to).Required();
    fields.Add("duration", &Transition::duration).Range(0, 60, "seconds");
    fields.Add("hasExitTime", &Transition::hasExitTime);
    fields.Add("exitTime", &Transition::exitTime).Range(0, 100, "clip lengths");
    fields.Add("canTransitionToSelf", &Transition::canTransitionToSelf);
    fields.Add("conditions", &Transition::conditions);
}

void AnimatorGraph::Layer::DeclareFields(FieldList<Layer>& fields) {
    fields.Add("name", &Layer::name).Required();
    fields.Add("weight", &Layer::weight);
    fields.Add("mask", &Layer::mask);
    fields.Add("defaultState", &Layer::defaultState).Required();
    fields.Add("states", &Layer::states).Required();
    fields.Add("transitions", &Layer::transitions);
}

// Returns the first match, or -1. The index also fits the layer's compiled states, which are built
// in the same order.
int AnimatorGraph::Layer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void AnimatorGraph::DeclareFields(FieldList<AnimatorGraph>& fields) {
    fields.Add("parameters", &AnimatorGraph::parameters);
    fields.Add("layers", &AnimatorGraph::layers).Required();
}

int AnimatorGraph::FindParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void AnimatorGraph::Validate(const JsonReader& source) const {
    const JsonReader parameterList = source.Field("parameters");
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // The lookup returns the first entry of a name, so a different index means a repeat. With
        // the names a, b, a, entry 2 finds 0 and the error lands on the second a.
        if (FindParameter(parameters[i].name) != static_cast<int>(i)) {
            parameterList.Element(i).Field("name").Error(
                fmt::format("the parameter \"{}\" is declared twice", parameters[i].name));
        }
    }
    const JsonReader layerList = source.Field("layers");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        ValidateLayer(layers[i], layerList.Element(i));
    }
}

void AnimatorGraph::ValidateLayer(const Layer& layer, const JsonReader& source) const {
    // An empty name passes this check; AnimatorLayer falls back to state 0 when the lookup fails.
    if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0) {
        source.Field("defaultState").Error(fmt::format("no state \"{}\" in this layer", layer.defaultState));
    }
    const JsonReader stateList = source.Field("states");
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        // State names are unique within their layer, because transitions refer to them by name and
        // would reach just the first. Two layers may both have a state of the same name.
        if (layer.FindState(layer.states[i].name) != static_cast<int>(i)) {
            stateList.Element(i).Field("name").Error(
                fmt::format("the state \"{}\" is declared twice", layer.states[i].name));
        }
        ValidateState(layer.states[i], stateList.Element(i));
    }
    const JsonReader transitionList = source.Field("transitions");
    for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
        ValidateTransition(layer, layer.transitions[i], transitionList.Element(i));
    }
}

void AnimatorGraph::ValidateState(const State& state, const JsonReader& source) const {
    // CompileState takes the clip and returns before it looks at the blend, so a blend beside a
    // clip would have no effect.
    if (!state.clip.IsEmpty() && !state.blend.empty()) {
        source.Field("blend").Error("a state plays a clip or a blend, not both");
    }
    // Without a parameter the layer gives all motions the same weight, and the thresholds would
    // mean nothing.
    if (!state.blend.empty() && state.blendParameter.empty()) {
        source.Field("blendParameter").Error("a blend needs the float parameter that picks its clips");
    }
    // Equal thresholds are refused too: 0, 1, 1 fails at entry 2. UpdateBlendWeights relies on the
    // order to find the two neighbours around a value and divides by the gap between them.
    for (std::size_t i = 1; i < state.blend.size(); ++i) {
        if (state.blend[i].threshold <= state.blend[i - 1].threshold) {
            source.Field("blend").Element(i).Field("threshold").Error(
                "blend thresholds go up from one clip to the next");
        }
    }
    if (!state.blendParameter.empty()) {
        ValidateParameter(state.blendParameter, source.Field("blendParameter"));
    }
    if (!state.speedParameter.empty()) {
        ValidateParameter(state.speedParameter, source.Field("speedParameter"));
    }
}

void AnimatorGraph::ValidateTransition(const Layer& layer, const Transition& transition,
                                       const JsonReader& source) const {
    // "Any" is accepted as a source but not as a target, which must be a state of this layer. A
    // state that carries this name cannot be a source of its own, as the word is read as any
    // state.
    if (transition.from != kAnyState && layer.FindState(transition.from) < 0) {
        source.Field("from").Error(fmt::format("no state \"{}\" in this layer", transition.from));
    }
    if (layer.FindState(transition.to) < 0) {
        source.Field("to").Error(fmt::format("no state \"{}\" in this layer", transition.to));
    }
    // Zero is allowed and means a cut: the layer switches states without a cross-fade.
    if (transition.duration < 0.0f) {
        source.Field("duration").Error("a cross-fade cannot take less than 0 seconds");
    }
    const JsonReader conditionList = source.Field("conditions");
    // An empty name is not skipped here as it is for a state's optional parameters, because a
    // condition has to test something.
    for (std::size_t i = 0; i < transition.conditions.size(); ++i) {
        ValidateParameter(transition.conditions[i].parameter, conditionList.Element(i).Field("parameter"));
    }
}

// The site is the reader of the field that uses the name, so the message points there and not at
// the parameter list.
void AnimatorGraph::ValidateParameter(std::string_view parameterName, const JsonReader& site) const {
    if (FindParameter(parameterName) < 0) {
        site.Error(fmt::format("no parameter \"{}\" in this graph", parameterName));
    }
}

}  // namespace engine
