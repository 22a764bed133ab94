#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorConditionMode.h"
#include "engine/anim/AnimatorParameterType.h"
#include "engine/content/FieldList.h"
#include "engine/content/RecordRef.h"

namespace engine {

class JsonReader;

// An animator's state graph as content (content/animation/<name>.json): its parameters and its
// layers, each a state machine of clips with transitions. The graph is shared by every animator
// that names it; each animator keeps its own parameters and playback (Animator).
class AnimatorGraph {
public:
    static constexpr std::string_view kAnyState = "Any";

    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float defaultValue = 0.0f;  // bools and triggers: non-zero is set

        static void DeclareFields(FieldList<Parameter>& fields);
    };
    struct Condition {
        std::string parameter;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;

        static void DeclareFields(FieldList<Condition>& fields);
    };
    // One clip of a blend, played where the blend parameter equals its threshold.
    struct Motion {
        RecordRef<AnimationClip> clip;
        float threshold = 0.0f;

        static void DeclareFields(FieldList<Motion>& fields);
    };
    // A clip, or a one-dimensional blend of clips by a float parameter; with neither the state
    // leaves the pose of the layers below (an upper-body layer at rest).
    struct State {
        std::string name;
        RecordRef<AnimationClip> clip;
        std::string blendParameter;
        std::vector<Motion> blend;  // in increasing threshold order
        float speed = 1.0f;
        std::string speedParameter;  // a float that multiplies the speed; none when empty

        static void DeclareFields(FieldList<State>& fields);
    };
    struct Transition {
        std::string from;  // a state's name, or "Any": taken from whatever state plays
        std::string to;
        float duration = 0.1f;  // seconds of cross-fade
        // With an exit time the transition waits until the state's normalised time (1 = one
        // play of its clip) reaches it; the conditions must hold as well.
        bool hasExitTime = false;
        float exitTime = 1.0f;
        // "Any" transitions skip the state they lead to unless this is set.
        bool canTransitionToSelf = false;
        std::vector<Condition> conditions;

        static void DeclareFields(FieldList<Transition>& fields);
    };
    // Layer 0 poses the whole body; a later layer overrides the bones of its mask (each named
    // bone with every bone below it; all bones when empty) by its weight.
    struct Layer {
        std::string name;
        float weight = 1.0f;
        std::vector<std::string> mask;
        std::string defaultState;
        std::vector<State> states;
        std::vector<Transition> transitions;

        static void DeclareFields(FieldList<Layer>& fields);
        int FindState(std::string_view stateName) const;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    static void DeclareFields(FieldList<AnimatorGraph>& fields);
    void Validate(const JsonReader& source) const;
    int FindParameter(std::string_view parameterName) const;

private:
    void ValidateLayer(const Layer& layer, const JsonReader& source) const;
    void ValidateState(const State& state, const JsonReader& source) const;
    void ValidateTransition(const Layer& layer, const Transition& transition, const JsonReader& source) const;
    void ValidateParameter(std::string_view parameterName, const JsonReader& site) const;
};

}  // namespace engine
