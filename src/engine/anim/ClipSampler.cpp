/*
 * Turns a phase, counted in plays of a clip, into a bone pose and into event calls. The
 * constructor resolves bone names to skeleton indices once, and Sample then evaluates the curves
 * on top of the rest pose. RaiseEvents works on the phase interval of a step, independently of
 * Sample.
 */
#include "engine/anim/ClipSampler.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSkeleton.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/math/Quaternions.h"

namespace engine {

namespace {
// A frame far longer than a clip (a stalled machine at time scale 3) raises at most this many
// plays' events, so one frame can never flood a receiver.
constexpr int kMaxPlaysPerStep = 8;
}  // namespace

ClipSampler::ClipSampler(const AnimationClip& clip, const AnimatorSkeleton& skeleton) : _clip(&clip) {
    for (const AnimationClip::Bone& bone : clip.bones) {
        const int index = skeleton.IndexOf(bone.name);
        if (index >= 0) {
            // The track points into the clip's own bone list, so the clip must outlive the sampler
            // and keep that list unchanged.
            _tracks.push_back({index, &bone});
        }
    }
}

float ClipSampler::ClipTime(float phase) const {
    if (_clip->loop) {
        // For a clip of length 2, phase 2.25 gives time 0.5. Exactly 1 wraps to time 0, while a
        // clip that does not loop stays at its end.
        return (phase - std::floor(phase)) * _clip->length;
    }
    return std::clamp(phase, 0.0f, 1.0f) * _clip->length;
}

void ClipSampler::Sample(float phase, const BonePoses& rest, BonePoses& out) const {
    // `out` must already hold at least as many bones as `rest`, because the copy does not grow it.
    std::copy(rest.begin(), rest.end(), out.begin());
    const float time = ClipTime(phase);
    for (const Track& track : _tracks) {
        const AnimationClip::Bone& curves = *track.curves;
        BonePose& pose = out[static_cast<std::size_t>(track.bone)];
        const glm::vec3 turn(curves.rotationX.Evaluate(time), curves.rotationY.Evaluate(time),
                             curves.rotationZ.Evaluate(time));
        // The curves hold offsets from the rest pose: the turn is applied in the rest pose's own
        // frame, and the position below is added to it.
        pose.rotation = pose.rotation * Quaternions::Euler(turn);
        if (curves.MovesPosition()) {
            pose.position += glm::vec3(curves.positionX.Evaluate(time), curves.positionY.Evaluate(time),
                                       curves.positionZ.Evaluate(time));
        }
    }
}

void ClipSampler::RaiseEvents(float from, float to, bool fromStart, IAnimationEventReceiver& receiver) const {
    if (_clip->events.empty() || to < from) {
        return;
    }
    if (!_clip->loop) {
        // Once a clip that does not loop has ended, both ends clamp to 1 and no event lies between
        // them, so nothing fires again.
        from = std::min(from, 1.0f);
        to = std::min(to, 1.0f);
    }
    for (const AnimationClip::Event& event : _clip->events) {
        const float at = event.time / _clip->length;
        // The plays n whose event phase n + at lies in the step.
        const float first = fromStart ? std::ceil(from - at) : std::floor(from - at) + 1.0f;
        // With an event at 0.25 and a looping step from 0.9 to 2.3, first is 1 and last is 2, so
        // it fires for phases 1.25 and 2.25. Without looping only play 0 counts; otherwise an
        // event at time 0 would fire again on reaching phase 1.
        const float last = _clip->loop ? std::floor(to - at) : std::min(std::floor(to - at), 0.0f);
        const float end = std::min(last, first + static_cast<float>(kMaxPlaysPerStep - 1));
        for (float play = std::max(first, 0.0f); play <= end; play += 1.0f) {
            receiver.OnAnimationEvent(event.function);
        }
    }
}

}  // namespace engine
