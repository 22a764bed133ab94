#pragma once

#include <string>
#include <vector>

#include "engine/content/CurveValue.h"
#include "engine/content/FieldList.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {

class JsonReader;

// A clip as content (content/animation/clips/*.json): curves over clip time (seconds) for named
// bone nodes, and events at clip times. A bone's curves are turns and moves away from its rest
// pose, the pose the model's template gives it: rotationX/Y/Z are Euler degrees applied after the
// rest rotation (local = rest * Euler(x, y, z)), positionX/Y/Z are added to the rest position in
// the parent's space. A curve left out stays at 0, so one clip fits every build of a skeleton.
class AnimationClip {
public:
    struct Bone {
        std::string name;
        AnimationCurve rotationX, rotationY, rotationZ;
        AnimationCurve positionX, positionY, positionZ;

        static void DeclareFields(FieldList<Bone>& fields);
        bool MovesPosition() const;
    };
    // At `time` the clip calls the method `function` on the animated object's components that
    // take animation events (IAnimationEventReceiver).
    struct Event {
        float time = 0.0f;
        std::string function;

        static void DeclareFields(FieldList<Event>& fields);
    };

    float length = 1.0f;
    bool loop = true;
    std::vector<Bone> bones;
    std::vector<Event> events;

    static void DeclareFields(FieldList<AnimationClip>& fields);
    void Validate(const JsonReader& source) const;
};

}  // namespace engine
