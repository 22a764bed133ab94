/*
 * Describes an animation clip for content loading and checks what a fixed range on one field
 * cannot express. Bone and Event register their own keys, and the clip holds a list of each.
 * Validate then compares members with each other: event times with the clip's length, and bone
 * names among themselves.
 */
#include "engine/anim/AnimationClip.h"

#include <fmt/format.h>

#include "engine/content/JsonReader.h"

namespace engine {

void AnimationClip::Bone::DeclareFields(FieldList<Bone>& fields) {
    fields.Add("name", &Bone::name).Required();
    fields.Add("rotationX", &Bone::rotationX);
    fields.Add("rotationY", &Bone::rotationY);
    fields.Add("rotationZ", &Bone::rotationZ);
    fields.Add("positionX", &Bone::positionX);
    fields.Add("positionY", &Bone::positionY);
    fields.Add("positionZ", &Bone::positionZ);
}

// A key on a single axis is enough, even if its value never changes.
bool AnimationClip::Bone::MovesPosition() const {
    return !positionX.Keys().empty() || !positionY.Keys().empty() || !positionZ.Keys().empty();
}

void AnimationClip::Event::DeclareFields(FieldList<Event>& fields) {
    fields.Add("time", &Event::time).Range(0, 600, "seconds");
    fields.Add("function", &Event::function).Required();
}

void AnimationClip::DeclareFields(FieldList<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::length).Required().Range(0.001, 600, "seconds");
    fields.Add("loop", &AnimationClip::loop);
    fields.Add("bones", &AnimationClip::bones);
    fields.Add("events", &AnimationClip::events);
}

void AnimationClip::Validate(const JsonReader& source) const {
    // The negated comparison also catches NaN. Returning here skips the event check, which would
    // have no usable span to measure against, and the bone check with it.
    if (!(length > 0.0f)) {
        source.Field("length").Error("a clip lasts longer than 0 seconds");
        return;
    }
    const JsonReader eventList = source.Field("events");
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Both ends count as inside: in a clip of 2 seconds an event at 2 passes and one at 2.1 is
        // reported.
        if (events[i].time < 0.0f || events[i].time > length) {
            eventList.Element(i).Field("time").Error(
                fmt::format("an event at {} s lies outside the clip's 0 to {} s", events[i].time, length));
        }
    }
    const JsonReader boneList = source.Field("bones");
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Looks only at earlier bones, so the error lands on the later duplicate; a name used
        // three times gives one error on the second entry and two on the third.
        for (std::size_t j = 0; j < i; ++j) {
            if (bones[j].name == bones[i].name) {
                boneList.Element(i).Field("name").Error(
                    fmt::format("the bone \"{}\" has curves twice in one clip", bones[i].name));
            }
        }
    }
}

}  // namespace engine
